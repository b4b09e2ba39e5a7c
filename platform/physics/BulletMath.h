#pragma once
// Conversions between the scene's GLM types and Bullet's. Both use the same
// numeric conventions (column vectors, the same quaternion sense), so the
// scene's left-handed frame passes through unchanged.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/core/Math.h"

namespace sh::bt {

inline btVector3 toBt(const Vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline Vec3 fromBt(const btVector3& v) {
  return Vec3(v.x(), v.y(), v.z());
}
inline btQuaternion toBt(const Quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quat fromBt(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform pose(const Vec3& p, const Quat& q) {
  return btTransform(toBt(q), toBt(p));
}

}  // namespace sh::bt
