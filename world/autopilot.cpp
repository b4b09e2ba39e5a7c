#include "world/autopilot.h"

#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"
#include "ship/ShipMMG.h"
#include "world/WaypointSteering.h"

namespace sh {

void autopilot::fixedUpdate() {
  Node* wp = steering::target(waypoints, currentWaypointIndex);
  if (!wp) return;
  const float dt = scene().time().fixedDeltaTime();
  const Vec3 w = wp->position();
  const Vec3 p = node().position();
  const int n = static_cast<int>(waypoints.size());
  if (glm::distance(w, p) < 50.0f && currentWaypointIndex < n - 1) ++currentWaypointIndex;
  const float e = steering::headingError(p, node().eulerAngles().y, w);
  ApplyRudder(steering::pid(e, dt, kP, kI, kD, integral, lastError));
  lastError = e;
  if (glm::distance(node().position(), w) < 1.0f)
    currentWaypointIndex = (currentWaypointIndex + 1) % n;
}

void autopilot::ApplyRudder(float angle) {
  if (mmg && mmg->rudderset) mmg->rudderset->setValue(angle);
}

}  // namespace sh
