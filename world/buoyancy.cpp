#include "world/buoyancy.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace sh {

namespace {
constexpr uint32_t kWaterMask = layers::bit(2);
constexpr float kUnlimited = 1.0e5f;
// The physics engine's rays miss a surface they start within a few
// centimetres of, so each ray starts this much above its point and the lift
// is taken off the hit distance again: a point on the surface has d = 0, one
// below it (d < 0) takes no force, as a ray from inside the water would meet
// nothing.
constexpr float kLift = 0.1f;
constexpr float kOnSurface = 1e-4f;
}  // namespace

Vec3 buoyancy::pointForce(float d, const Vec3& n, float forceMultiplier) {
  return n * forceMultiplier * std::clamp(1.0f - d / 3.0f, 0.0f, 1.0f);
}

void buoyancy::start() {
  body = getComponent<RigidBody>();
}

void buoyancy::fixedUpdate() {
  if (!body) return;
  push(bowTransform);
  push(centerTransform);
  push(sternTransform);
}

void buoyancy::push(const Node* point) {
  if (!point) return;
  const Vec3 p = point->position();
  RayHit hit;
  if (!scene().physics().raycast(p + Vec3(0.0f, kLift, 0.0f), Vec3(0.0f, -1.0f, 0.0f), kUnlimited,
                                 kWaterMask, &hit))
    return;
  const float d = hit.distance - kLift;
  if (d < -kOnSurface) return;
  body->addForceAtPosition(pointForce(std::max(d, 0.0f), hit.normal, forceMultiplier), p);
}

}  // namespace sh
