#include "world/autopilot.h"

#include "platform/core/Scene.h"
#include "ship/ShipMMG.h"
#include "world/WaypointSteering.h"

namespace sh {

void autopilot::fixedUpdate() {
  steering::step(node(), scene().time().fixedDeltaTime(),
                 {waypoints, currentWaypointIndex, kP, kI, kD, integral, lastError},
                 {.advanceEarly = true}, [this](float order) { ApplyRudder(order); });
}

void autopilot::ApplyRudder(float angle) {
  if (mmg) mmg->orderRudder(angle);
}

}  // namespace sh
