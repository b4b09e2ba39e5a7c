#include "world/autpilot.h"

#include "platform/core/Scene.h"
#include "ship/ShipMMG.h"
#include "world/WaypointSteering.h"

namespace sh {

void ShipAutopilot::fixedUpdate() {
  steering::step(node(), scene().time().fixedDeltaTime(),
                 {waypoints, currentWaypointIndex, kP, kI, kD, integral, lastError},
                 {.carrySpeed = speed}, [this](float order) { ApplyRudder(order); });
}

void ShipAutopilot::ApplyRudder(float angle) {
  if (mmg) mmg->orderRudder(angle);
}

}  // namespace sh
