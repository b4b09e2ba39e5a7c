#pragma once
// Base of the collider components. A collider on a node that carries a
// RigidBody, or on a node below one, becomes part of that body's shape (a
// compound of all its colliders); a collider with no body above it is a static
// obstacle (a quay, a pier) that bodies bump into but that never moves by
// physics. The collider's layer is its node's layer (ray-cast masks).
//
// The shape is read when the world (re)builds it: after a collider or body is
// enabled or disabled. Call shapeChanged() after editing a collider's size or
// points on an enabled collider.
#include "platform/core/Component.h"

class btCollisionShape;

namespace sh {

class Collider : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
  void shapeChanged();

  // Seen by ray casts only: no contacts, nothing bumps into it (a water
  // surface that floating bodies cast down at). Honoured on a static
  // collider; set before the collider is enabled.
  bool queryOnly = false;

  // A new Bullet shape for this collider, expressed in the frame `toFrame`
  // (a transform from this collider's node into the frame of the body the
  // shape is attached to, scale included), plus the rigid part of that
  // placement in `childPos` / `childRot`. The caller owns the shape.
  virtual btCollisionShape* createShape(const glm::mat4& toFrame, Vec3& childPos,
                                        Quat& childRot) const = 0;
};

}  // namespace sh
