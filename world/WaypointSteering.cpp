#include "world/WaypointSteering.h"

#include <algorithm>
#include <cmath>

namespace sh::steering {

float headingError(const Vec3& p, float yawDeg, const Vec3& w) {
  return wrapError(std::atan2(w.x - p.x, w.z - p.z) * kRad2Deg, yawDeg);
}

float wrapError(float bearingDeg, float yawDeg) {
  float e = bearingDeg - yawDeg;
  e = std::clamp(e - std::floor(e / 360.0f) * 360.0f, 0.0f, 360.0f);
  if (e > 180.0f) e -= 360.0f;
  return e;
}

float pid(float e, float dt, float kP, float kI, float kD, float& integral, float lastError) {
  integral += e * dt;
  return kP * e + kI * integral + kD * (e - lastError) / dt;
}

Node* target(const std::vector<NodeRef>& waypoints, int index) {
  if (index < 0 || index >= static_cast<int>(waypoints.size())) return nullptr;
  return waypoints[static_cast<size_t>(index)].get();
}

}  // namespace sh::steering
