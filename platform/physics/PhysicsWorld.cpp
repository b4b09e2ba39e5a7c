#include "platform/physics/PhysicsWorld.h"

namespace sh {

// Placeholder world without bodies: ray casts answer no hit until the
// rigid-body world lands.
PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene) { scene_.addSystem(this); }
PhysicsWorld::~PhysicsWorld() { scene_.removeSystem(this); }
void PhysicsWorld::setGravity(const Vec3& g) { gravity_ = g; }
bool PhysicsWorld::raycast(const Vec3&, const Vec3&, float, uint32_t, RayHit*) const {
  return false;
}
void PhysicsWorld::fixedStep(float) {}
void PhysicsWorld::afterFixedStep() {}

}  // namespace sh
