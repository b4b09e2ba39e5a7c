#pragma once
// Waypoint autopilot of the player ship: the same PID and waypoint rules as
// the non-player autopilot, but it orders the rudder by moving the player's
// rudder order slider (degrees), exactly as a player would; the slider keeps
// the order within its range and its handler passes it to the controller.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/NodeRef.h"

namespace sh {

class ShipMMG;

class autopilot : public Component {
 public:
  std::vector<NodeRef> waypoints;
  float kP = 1.0f;
  float kI = 0.1f;
  float kD = 0.01f;
  int currentWaypointIndex = 0;
  ShipMMG* mmg = nullptr;

  void fixedUpdate() override;
  void ApplyRudder(float angle);

 private:
  // A replay saves and restores the state below (game/SimState).
  friend class SimState;
  float integral = 0.0f;
  float lastError = 0.0f;
};

}  // namespace sh
