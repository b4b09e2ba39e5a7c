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
  if (!scene().physics().raycast(p, Vec3(0.0f, -1.0f, 0.0f), kUnlimited, kWaterMask, &hit)) return;
  body->addForceAtPosition(pointForce(hit.distance, hit.normal, forceMultiplier), p);
}

}  // namespace sh
