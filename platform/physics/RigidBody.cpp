#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace sh {

void RigidBody::onEnable() {
  scene().physics().addBody(this);
}
void RigidBody::onDisable() {
  scene().physics().removeBody(this);
}

void RigidBody::setUseGravity(bool on) {
  useGravity_ = on;
  applyFactors();
}

void RigidBody::applyFactors() {
  if (!body_) return;
  // Level while afloat: contacts may only turn the body about the vertical.
  body_->setAngularFactor(useGravity_ ? btVector3(1, 1, 1) : btVector3(0, 1, 0));
  // Level, the body turns only about the vertical, a principal axis of its box
  // inertia, where the gyroscopic term is zero: Bullet's costly implicit
  // solve for it is left out. A body free to tumble (a sinking wreck) keeps it.
  const int gyro = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  body_->setFlags(useGravity_ ? body_->getFlags() | gyro : body_->getFlags() & ~gyro);
  if (!useGravity_) {
    btVector3 w = body_->getAngularVelocity();
    body_->setAngularVelocity(btVector3(0, w.y(), 0));
  }
}

Vec3 RigidBody::velocity() const {
  return body_ ? bt::fromBt(body_->getLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(const Vec3& v) {
  velocity_ = v;
  if (body_) {
    body_->setLinearVelocity(bt::toBt(v));
    body_->activate(true);
  }
}

Vec3 RigidBody::angularVelocity() const {
  return body_ ? bt::fromBt(body_->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(const Vec3& w) {
  // While level only the turn about the vertical is kept.
  angularVelocity_ = useGravity_ ? w : Vec3(0.0f, w.y, 0.0f);
  if (body_) body_->setAngularVelocity(bt::toBt(angularVelocity_));
}

void RigidBody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint) {
  if (!body_) return;
  const btVector3 rel = bt::toBt(worldPoint) - body_->getCenterOfMassPosition();
  body_->applyForce(bt::toBt(force), rel);
  body_->activate(true);
}

void RigidBody::addForce(const Vec3& force) {
  if (!body_) return;
  body_->applyCentralForce(bt::toBt(force));
  body_->activate(true);
}

}  // namespace sh
