#pragma once
// The heading-error PID shared by the waypoint autopilots.
//
// Heading error, degrees: the bearing of the waypoint (0 = +z, 90 = +x) minus
// the node's yaw in [0, 360), brought into (-180, 180] and positive when the
// waypoint lies to starboard. A waypoint dead astern gives +180, never -180.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/NodeRef.h"

namespace sh::steering {

float headingError(const Vec3& position, float yawDeg, const Vec3& waypoint);
// The wrap alone: bearing minus yaw, both in degrees, into (-180, 180].
float wrapError(float bearingDeg, float yawDeg);

// One PID step on error e (degrees) over dt: the integral is advanced in
// place, and the derivative uses the previous step's error.
float pid(float e, float dt, float kP, float kI, float kD, float& integral, float lastError);

// The waypoint steered for, or null when the route is empty, the index is
// outside it or that waypoint's node has been destroyed (the step is then
// skipped and the ship keeps its last order).
Node* target(const std::vector<NodeRef>& waypoints, int index);

}  // namespace sh::steering
