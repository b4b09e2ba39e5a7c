#pragma once
// The scene's rigid-body world (Bullet, btDiscreteDynamicsWorld with a dynamic
// AABB tree broadphase): gravity, ray casts against layer masks, and the
// contact callbacks.
//
// Each fixed step (fixedStep): the bodies take their nodes' poses, the world
// advances by dt in one step, the nodes take the bodies' poses, and the contact
// manifolds are compared with the previous step's. afterFixedStep then calls
// onCollisionEnter for pairs that are new and onCollisionStay for pairs that
// continue, on every component of each body's node. Like a desktop engine, the
// callbacks reach components whether or not they are enabled: a handler that
// must not act while disabled checks enabled() itself. A static collider (no
// body above it) has no side of its own; only the body it touches hears of the
// contact, with otherBody null and otherNode the collider's node.
//
// A pair is in contact when one of its manifold points lies within
// kContactDistance (negative distances are penetrations).
#include <cstdint>
#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace sh {

class RigidBody;
class Collider;

struct RayHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
  Node* node = nullptr;  // the collider's node
  RigidBody* body = nullptr;
};

class PhysicsWorld : public SceneSystem {
 public:
  static constexpr float kContactDistance = 0.01f;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  Vec3 gravity() const { return gravity_; }
  void setGravity(const Vec3& g);

  // Casts a ray from origin along direction (need not be unit length) up to
  // maxDistance against colliders whose node layer is in layerMask.
  bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
               RayHit* hit) const;

  // Starts a fresh Bullet world holding the same bodies and colliders at
  // their nodes' poses with their velocities: what was learnt while stepping
  // (the broadphase's tree, cached manifolds, the solver's warm start) is
  // gone, so the steps that follow depend only on the scene's state, which is
  // what lets a replay resume from a saved state. The pairs in contact stay
  // in contact (no second enter callback).
  void reset();

  void fixedStep(float dt) override;
  void afterFixedStep() override;

  // Bodies and static colliders currently simulated (after the last rebuild).
  int bodyCount() const;
  int staticCount() const;
  // Pairs in contact after the last step.
  int contactPairCount() const;

  // Registration, called by the components on enable/disable.
  void addBody(RigidBody* body);
  void removeBody(RigidBody* body);
  void colliderChanged(Collider* collider, bool live);
  void bodyFlagsChanged(RigidBody* body);

  struct Impl;

 private:
  Scene& scene_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::unique_ptr<Impl> impl_;
};

}  // namespace sh
