#pragma once
// A waypoint autopilot that also carries its own node forward at a fixed
// speed: it orders the player ship's rudder through the rudder slider like
// `autopilot`, moves its node `speed` units per second along its own forward
// axis, and switches waypoints only on coming within 1 unit (no early
// advance), starting again from the first after the last.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/NodeRef.h"

namespace sh {

class ShipMMG;

class ShipAutopilot : public Component {
 public:
  std::vector<NodeRef> waypoints;
  float kP = 1.0f;
  float kI = 0.1f;
  float kD = 0.01f;
  ShipMMG* mmg = nullptr;
  float speed = 5.0f;  // scene units per second

  void fixedUpdate() override;
  void ApplyRudder(float angle);
  int waypointIndex() const { return currentWaypointIndex; }

 private:
  // A replay saves and restores the state below (game/SimState).
  friend class SimState;
  int currentWaypointIndex = 0;
  float integral = 0.0f;
  float lastError = 0.0f;
};

}  // namespace sh
