#pragma once
// A rigid body on a node. Its shape is the compound of the colliders on its
// node and below it (down to the next node with its own body). Before every
// physics step the body takes its node's world pose (the ship controllers
// place their nodes in fixedUpdate); after the step the node takes the body's
// pose, so contacts push the node out of what it ran into.
//
// A body that does not use gravity keeps level: contacts can turn it about the
// vertical only (pitch and roll locked). Switching gravity on frees all three
// rotations, so a wreck can settle as it sinks.
#include "platform/core/Component.h"
#include "platform/physics/PhysicsWorld.h"

class btRigidBody;

namespace sh {

struct PhysicsEntry;

class RigidBody : public Component {
 public:
  // Set before the body is enabled (or call shapeChanged on a collider).
  float mass = 1.0f;
  // Exponential decay rates per second of the linear and angular velocity
  // (0: none); a drag of 1 leaves e^-1 of the speed after one second.
  float drag = 0.0f;
  float angularDrag = 0.05f;

  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);

  Vec3 velocity() const;
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const;
  void setAngularVelocity(const Vec3& w);
  // A force (newtons) at a world point, applied during the next physics step.
  void addForceAtPosition(const Vec3& force, const Vec3& worldPoint);
  void addForce(const Vec3& force);

  void onEnable() override;
  void onDisable() override;

  // The Bullet body while it is in the world (null before the first step
  // after enabling, or when the body has no collider).
  btRigidBody* bulletBody() const { return body_; }

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorld::Impl;
  void applyFactors();
  bool useGravity_ = true;
  btRigidBody* body_ = nullptr;
  PhysicsEntry* entry_ = nullptr;
  // Velocities held while there is no Bullet body.
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
};

}  // namespace sh
