#include "platform/render/Renderers.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"

namespace sh {

void TrailRenderer::lateUpdate() {
  const double now = scene().time().time();
  points.erase(std::remove_if(points.begin(), points.end(),
                              [&](const Point& p) { return now - p.born > time; }),
               points.end());
  if (!emitting) return;
  const Vec3 p = node().position();
  if (points.empty() || glm::length(points.back().position - p) >= minVertexDistance)
    points.push_back(Point{p, now});
}

void ParticleEmitter::simulate(float dt) {
  for (auto& p : particles) {
    p.age += dt;
    p.position += p.velocity * dt;
    p.velocity *= std::max(0.0f, 1.0f - 0.5f * dt);  // water drag on the foam
  }
  particles.erase(std::remove_if(particles.begin(), particles.end(),
                                 [](const Particle& p) { return p.age >= p.lifetime; }),
                  particles.end());
  if (!emissionEnabled || rateOverTime <= 0.0f) {
    emitDebt = 0.0f;
    return;
  }
  emitDebt += rateOverTime * dt;
  if (emitDebt < 1.0f) return;  // nothing to emit: the node's pose is not needed
  const Vec3 origin = node().position();
  const Vec3 dir = node().forward();
  // A cheap deterministic spread, so the wash fans out a little.
  unsigned seed = static_cast<unsigned>(particles.size() * 2654435761u);
  while (emitDebt >= 1.0f) {
    emitDebt -= 1.0f;
    if (static_cast<int>(particles.size()) >= maxParticles) continue;
    seed = seed * 1664525u + 1013904223u;
    const float jx = static_cast<float>((seed >> 8) & 0xff) / 255.0f - 0.5f;
    const float jz = static_cast<float>((seed >> 16) & 0xff) / 255.0f - 0.5f;
    particles.push_back(
        Particle{origin, dir * startSpeed + Vec3(jx, 0.0f, jz) * 0.3f * std::fabs(startSpeed), 0.0f,
                 startLifetime});
  }
}

void ParticleEmitter::lateUpdate() {
  simulate(scene().time().deltaTime());
}

Color Light::effectiveColor() const {
  // Tanner Helland's fit of the black-body colour, good from 1000 K to 40000 K.
  const float t = std::clamp(colorTemperature, 1000.0f, 40000.0f) / 100.0f;
  float r, g, b;
  if (t <= 66.0f) {
    r = 255.0f;
    g = 99.4708025861f * std::log(t) - 161.1195681661f;
    b = t <= 19.0f ? 0.0f : 138.5177312231f * std::log(t - 10.0f) - 305.0447927307f;
  } else {
    r = 329.698727446f * std::pow(t - 60.0f, -0.1332047592f);
    g = 288.1221695283f * std::pow(t - 60.0f, -0.0755148492f);
    b = 255.0f;
  }
  const Vec3 c = glm::clamp(Vec3(r, g, b) / 255.0f, Vec3(0.0f), Vec3(1.0f));
  return Color(c * Vec3(color), color.a);
}

}  // namespace sh
