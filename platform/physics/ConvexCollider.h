#pragma once
// The convex hull of a set of points given in its node's local frame (a hull
// outline, a wedge-shaped bow).
#include <vector>

#include "platform/physics/Collider.h"

namespace sh {

class ConvexCollider : public Collider {
 public:
  std::vector<Vec3> points;

  btCollisionShape* createShape(const glm::mat4& toFrame, Vec3& childPos,
                                Quat& childRot) const override;
};

}  // namespace sh
