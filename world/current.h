#pragma once
// The tidal stream of the scenario, in its first form: it binds the player
// ship and the non-player ships at start, and each fixed step turns their
// motion through the water (ctw, stw) and the current at the ship (currentdir,
// currentspeed) into speed and course over ground, drifts each enabled ship's
// root node with the current and reads x, y back from it. Without a current
// map the current at every ship stays at what the controllers hold (0 from
// start-up), so sog = stw and cog = ctw.
#include <vector>

#include "platform/core/Component.h"

namespace sh {

class ShipMMG;
class ShipMMGNPC;

class current : public Component {
 public:
  float currentset = 0.0f;
  float seastateset = 3.0f;

  ShipMMG* mmg = nullptr;
  std::vector<ShipMMGNPC*> mmgnpc;

  void start() override;
  void fixedUpdate() override;
  // Rebinds the active ships (start-up, and again on every scenario restart).
  void bind();

 private:
  Vec3 currentvector{0.0f};
  Vec3 shipvector{0.0f};
};

}  // namespace sh
