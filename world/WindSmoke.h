#pragma once
// Funnel smoke that streams with the wind: an emitter over the ship's funnel
// turned each frame to blow downwind, its puffs leaving at the true wind's
// scene speed (knots / 0.4), so they drift with the air while the ship sails
// on. No smoke while the wind is calm or there is no field.
#include <memory>

#include "platform/core/Component.h"

namespace sh {

class ParticleEmitter;
class ShipMMG;
class WindField;

class WindSmoke : public Component {
 public:
  ShipMMG* ship = nullptr;
  std::shared_ptr<WindField> wind;
  ParticleEmitter* smoke = nullptr;  // on a node under the ship's root
  // Where the funnel top stands, in hull lengths (49 × scale scene units):
  // up from the waterline and forward of midship.
  float height = 0.17f;
  float forward = -0.28f;

  void lateUpdate() override;
};

}  // namespace sh
