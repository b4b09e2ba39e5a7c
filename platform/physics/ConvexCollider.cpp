#include "platform/physics/ConvexCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletMath.h"

namespace sh {

btCollisionShape* ConvexCollider::createShape(const glm::mat4& toFrame, Vec3& childPos,
                                              Quat& childRot) const {
  // The points are carried into the body's frame whole, so the child needs
  // no placement of its own.
  auto* hull = new btConvexHullShape();
  for (const Vec3& p : points) hull->addPoint(bt::toBt(Vec3(toFrame * Vec4(p, 1.0f))), false);
  hull->recalcLocalAabb();
  childPos = Vec3(0.0f);
  childRot = Quat(1, 0, 0, 0);
  return hull;
}

}  // namespace sh
