#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace sh {

Quat quatFromEuler(const Vec3& e) {
  const Quat yaw = glm::angleAxis(e.y * kDeg2Rad, Vec3(0, 1, 0));
  const Quat pitch = glm::angleAxis(e.x * kDeg2Rad, Vec3(1, 0, 0));
  const Quat roll = glm::angleAxis(e.z * kDeg2Rad, Vec3(0, 0, 1));
  return yaw * pitch * roll;
}

float normalizeDegrees(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;  // fmod of -tiny + 360 can round up to 360
  return d;
}

Vec3 eulerFromQuat(const Quat& qIn) {
  // M = Ry(yaw) Rx(pitch) Rz(roll). Row 1 of M is (cx sz, cx cz, -sx) and its
  // column 2 is (sy cx, -sx, cy cx), which gives the three angles directly.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // glm is column-major: m[col][row].
  const float m12 = m[2][1];
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  float pitch = std::asin(sx);
  float yaw;
  float roll;
  if (std::fabs(sx) < 0.99999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: fold the roll into the yaw.
    roll = 0.0f;
    yaw = std::atan2(-m[0][2], m[0][0]);
  }
  return Vec3(normalizeDegrees(pitch * kRad2Deg), normalizeDegrees(yaw * kRad2Deg),
              normalizeDegrees(roll * kRad2Deg));
}

Quat yawRotation(float deg) {
  return glm::angleAxis(deg * kDeg2Rad, Vec3(0, 1, 0));
}

Quat lookRotation(const Vec3& forwardIn, const Vec3& upIn) {
  float len = glm::length(forwardIn);
  if (len < 1e-6f) return Quat(1, 0, 0, 0);
  const Vec3 f = forwardIn / len;
  Vec3 r = glm::cross(upIn, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
  if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m;
  m[0] = r;  // local +X
  m[1] = u;  // local +Y
  m[2] = f;  // local +Z
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace sh
