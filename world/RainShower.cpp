#include "world/RainShower.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/render/Renderers.h"
#include "ship/WindField.h"

namespace sh {

float RainShower::next() {
  seed_ = seed_ * 1664525u + 1013904223u;
  return static_cast<float>(seed_ >> 8) * (1.0f / 16777216.0f);
}

void RainShower::lateUpdate() {
  if (!drops) return;
  drops->emissionEnabled = false;
  const Camera* cam = scene().findFirst<Camera>();
  if (!cam) return;
  // The cylinder stands a little ahead of the camera, so that most drops
  // fall in view.
  Vec3 ahead = cam->node().forward();
  ahead.y = 0.0f;
  const float len = glm::length(ahead);
  const Vec3 eye = cam->node().position() + (len > 1e-4f ? 0.7f * radius / len : 0.0f) * ahead;
  drops->node().setPosition(eye);
  if (!raining) {
    debt_ = 0.0f;
    return;
  }
  Vec3 drift(0.0f);
  if (wind && !wind->calm()) drift = wind->at(scene().time().fixedTime()).velocity / 0.4f;
  const Vec3 velocity = 0.6f * drift + Vec3(0.0f, -fallSpeed, 0.0f);
  debt_ += dropsPerSecond * scene().time().deltaTime();
  const float life = height / fallSpeed;
  while (debt_ >= 1.0f) {
    debt_ -= 1.0f;
    if (static_cast<int>(drops->particles.size()) >= drops->maxParticles) continue;
    const float a = 6.2831853f * next(), r = radius * std::sqrt(next());
    const Vec3 at = eye + Vec3(r * std::sin(a), height * (1.5f * next() - 0.5f), r * std::cos(a));
    drops->particles.push_back(ParticleEmitter::Particle{at - velocity * (0.3f * life), velocity,
                                                         0.0f, life * (0.8f + 0.4f * next())});
  }
}

}  // namespace sh
