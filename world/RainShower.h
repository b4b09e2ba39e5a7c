#pragma once
// Rain: drops falling round the camera that draws the scene, blown with the
// wind. They are the particles of one emitter, made here (the emitter's own
// emission stays off) in a cylinder over the camera and left to fall; the
// emitter moves them and ages them out. Off: no new drops, the last fall out.
#include <memory>

#include "platform/core/Component.h"

namespace sh {

class ParticleEmitter;
class WindField;

class RainShower : public Component {
 public:
  ParticleEmitter* drops = nullptr;
  std::shared_ptr<WindField> wind;  // null or calm: straight down
  bool raining = false;
  float radius = 45.0f;            // scene units round the camera
  float height = 30.0f;            // the drops start this far above it, at most
  float fallSpeed = 60.0f;         // scene units per simulated second (1X: 6 a real second)
  float dropsPerSecond = 1500.0f;  // per simulated second

  void lateUpdate() override;

 private:
  float debt_ = 0.0f;
  unsigned seed_ = 12345u;
  float next();  // [0, 1)
};

}  // namespace sh
