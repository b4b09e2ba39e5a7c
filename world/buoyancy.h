#pragma once
// Keeps the rigid body on its node riding a surface on physics layer 2 (a
// water collider): each fixed step, for the bow, centre and stern points in
// that order, a ray straight down from the point against layer 2 only; at a
// hit d below the point with surface normal n the body takes the force
// n · forceMultiplier · clamp(1 - d / 3, 0, 1) at the point. So the force is
// forceMultiplier at the surface, half of it 1.5 above, none from 3 above,
// and none once a point is under the surface (the ray would start inside
// and meet nothing).
#include "platform/core/Component.h"

namespace sh {

class RigidBody;

class buoyancy : public Component {
 public:
  Node* bowTransform = nullptr;
  Node* centerTransform = nullptr;
  Node* sternTransform = nullptr;
  float forceMultiplier = 10.0f;

  void start() override;
  void fixedUpdate() override;

  // The force one point takes at a hit distance d on a surface of normal n.
  static Vec3 pointForce(float d, const Vec3& n, float forceMultiplier);

 private:
  void push(const Node* point);
  RigidBody* body = nullptr;
};

}  // namespace sh
