#pragma once
// A stern tug holding the player ship to a target speed: a PID on the speed
// excess pulls astern through the ship's external force X_T, never pushing
// and never with more than 1000.
#include "platform/core/Component.h"

namespace sh {

class ShipMMG;

class sterntug : public Component {
 public:
  float kP = 0.0f;
  float kI = 0.0f;
  float kD = 0.0f;
  float targetSpeed = 0.0f;  // in the unit of u · 0.9 / 1.852
  float tugForce = 0.0f;     // raw output of the last step, before the limits
  ShipMMG* mmg = nullptr;

  void fixedUpdate() override;

 private:
  // A replay saves and restores the state below (game/SimState).
  friend class SimState;
  float integral = 0.0f;
  float lastError = 0.0f;
};

}  // namespace sh
