#pragma once
// Waypoint autopilot of a non-player ship: a PID on the heading error writes
// the ship's rudder order, at most 40° either way. It switches to the next
// waypoint within 50 units of the current one (never past the last), and
// after coming within 1 unit of the last starts the route again.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/NodeRef.h"

namespace sh {

class ShipMMGNPC;

class autopilotNPC : public Component {
 public:
  std::vector<NodeRef> waypoints;
  float kP = 1.0f;  // per degree of heading error
  float kI = 0.1f;
  float kD = 0.01f;
  int currentWaypointIndex = 0;
  ShipMMGNPC* mmg = nullptr;
  // Written by the rules of the road while the ship keeps out of another's
  // way: steer `heldHeading` (degrees) instead of the route.
  bool holdHeading = false;
  float heldHeading = 0.0f;

  void fixedUpdate() override;
  void ApplyRudder(float angle);

 private:
  // A replay saves and restores the state below (game/SimState).
  friend class SimState;
  float integral = 0.0f;   // degree-seconds
  float lastError = 0.0f;  // degrees
};

}  // namespace sh
