#include "world/autopilot-NPC.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "world/ShipMMG-NPC.h"
#include "world/WaypointSteering.h"

namespace sh {

void autopilotNPC::fixedUpdate() {
  steering::step(node(), scene().time().fixedDeltaTime(),
                 {waypoints, currentWaypointIndex, kP, kI, kD, integral, lastError},
                 {.advanceEarly = true, .heading = holdHeading ? &heldHeading : nullptr},
                 [this](float order) { ApplyRudder(order); });
}

void autopilotNPC::ApplyRudder(float angle) {
  if (mmg) mmg->targetRudderAngle = std::clamp(angle, -40.0f, 40.0f) * kPi / 180.0f;
}

}  // namespace sh
