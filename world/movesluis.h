#pragma once
// A sliding lock gate. While enabled it eases its node's local Z toward
// `target` as its timer `t` runs down from 1 over one second of simulated
// time, covering the fraction clamp(1 - t, 0, 1) of the remaining distance
// each frame; when the timer has run out it shows its light green at an open
// position (18.3, -16) or red at a closed one (8.7, -9.5), raises `arrived`
// and disables itself. The interlock that starts a motion lives with the game
// manager (opensluislo ...).
#include "platform/core/Component.h"
#include "platform/ui/Event.h"

namespace sh {

class Sprite;

class movesluis : public Component {
 public:
  Color green{0.06f, 0.89f, 0.0f, 1.0f};
  Color red{1.0f, 0.0f, 0.0f, 1.0f};
  Color orange{1.0f, 0.4f, 0.0f, 1.0f};
  float target = 0.0f;  // goal of the node's local Z
  float t = 0.0f;       // motion timer, moving while above 0
  Sprite* licht = nullptr;

  // Raised when a motion ends (the light shows the target's colour).
  Event<> arrived;

  // Gate positions, local Z in the gate parent's frame (single-precision
  // values, compared exactly).
  static constexpr float kLowerClosed = 8.7f, kLowerOpen = 18.3f;
  static constexpr float kUpperClosed = -9.5f, kUpperOpen = -16.0f;

  void update() override;
};

}  // namespace sh
