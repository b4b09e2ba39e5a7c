#pragma once
// The waypoint step and heading-error PID shared by the waypoint autopilots.
//
// Heading error, degrees: the bearing of the waypoint (0 = +z, 90 = +x) minus
// the node's yaw in [0, 360), brought into (-180, 180] and positive when the
// waypoint lies to starboard. A waypoint dead astern gives +180, never -180.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Node.h"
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

// An autopilot's route, gains and PID memory: its own fields, by reference.
struct Pilot {
  const std::vector<NodeRef>& waypoints;
  int& currentWaypointIndex;
  float kP, kI, kD;
  float& integral;
  float& lastError;
};

// How the autopilots differ in a step.
struct Rules {
  // Switch to the next waypoint within 50 units of the current one (never
  // past the last) before steering.
  bool advanceEarly = false;
  // Units per second the step carries the node forward along its own axis
  // after the order; 0: the node is left where it is.
  float carrySpeed = 0.0f;
  // When set, the heading (degrees, [0, 360)) to steer instead of the
  // waypoint's bearing; the route is still advanced as the ship passes it.
  const float* heading = nullptr;
};

// One fixed step of a waypoint autopilot on node `self` over dt: the PID on
// the heading error to the current waypoint, its order (degrees, unclamped)
// handed to `order`, and, within 1 unit of the waypoint, the next one (the
// first again after the last). Skipped when there is no waypoint to steer for.
template <class Order>
void step(Node& self, float dt, const Pilot& p, const Rules& rules, Order&& order) {
  Node* wp = target(p.waypoints, p.currentWaypointIndex);
  if (!wp) return;
  const Vec3 w = wp->position();
  const Vec3 at = self.position();
  const int n = static_cast<int>(p.waypoints.size());
  if (rules.advanceEarly && glm::distance(w, at) < 50.0f && p.currentWaypointIndex < n - 1)
    ++p.currentWaypointIndex;
  const float yaw = self.eulerAngles().y;
  const float e = rules.heading ? wrapError(*rules.heading, yaw) : headingError(at, yaw, w);
  order(pid(e, dt, p.kP, p.kI, p.kD, p.integral, p.lastError));
  if (rules.carrySpeed != 0.0f) self.translateSelf(Vec3(0.0f, 0.0f, rules.carrySpeed * dt));
  p.lastError = e;
  if (glm::distance(self.position(), w) < 1.0f)
    p.currentWaypointIndex = (p.currentWaypointIndex + 1) % n;
}

}  // namespace sh::steering
