#pragma once
// The wreck component on every ship. Once `crashed` is set (by the ship's
// controller on a heavy contact) it sinks the hull each frame by steering the
// world's gravity from the heights of the bow and stern points: full gravity
// (9) until the middle of the ship is 0.2 below the water line, then a slow
// settle (0.2). While it sinks, the player controller's read-out shows the
// hull's own motion. Cleared by the scenario restart.
#include <string>

#include "platform/core/Component.h"

namespace sh {

class ShipMMG;

class crash : public Component {
 public:
  bool crashed = false;
  // What wrecked her, for the wreck notice and the debrief: "aground" when
  // the bottom did, empty for a contact. Cleared with `crashed`.
  std::string cause;
  Node* bow = nullptr;
  Node* stern = nullptr;

  void start() override;
  void update() override;

  // What every controller does to its ship when it is wrecked: the `crash`
  // component on the controller's node (if any) starts sinking it, its rigid
  // body (if any) falls under gravity, and the effects below `effects` stop.
  static void wreck(Node& controller, RigidBody* body, Node& effects);

  // The trails below `root` stop emitting, its polylines are hidden and its
  // particle emitters stop emitting.
  static void stopEffects(Node& root);

 private:
  ShipMMG* smmg = nullptr;
};

}  // namespace sh
