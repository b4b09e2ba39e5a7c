#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

#include "platform/physics/BulletMath.h"

namespace sh {

btCollisionShape* BoxCollider::createShape(const glm::mat4& toFrame, Vec3& childPos,
                                           Quat& childRot) const {
  // Split the placement into rotation and per-axis scale (no shear expected).
  glm::mat3 m(toFrame);
  Vec3 s(glm::length(m[0]), glm::length(m[1]), glm::length(m[2]));
  for (int i = 0; i < 3; ++i)
    if (s[i] > 1e-9f) m[i] /= s[i];
  childRot = glm::normalize(glm::quat_cast(m));
  childPos = Vec3(toFrame * Vec4(center, 1.0f));
  const Vec3 half = 0.5f * glm::abs(size) * s;
  return new btBoxShape(bt::toBt(glm::max(half, Vec3(1e-3f))));
}

}  // namespace sh
