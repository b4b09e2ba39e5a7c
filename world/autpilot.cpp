#include "world/autpilot.h"

#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"
#include "ship/ShipMMG.h"
#include "world/WaypointSteering.h"

namespace sh {

void ShipAutopilot::fixedUpdate() {
  Node* wp = steering::target(waypoints, currentWaypointIndex);
  if (!wp) return;
  const float dt = scene().time().fixedDeltaTime();
  const Vec3 w = wp->position();
  const Vec3 p = node().position();
  const int n = static_cast<int>(waypoints.size());
  const float e = steering::headingError(p, node().eulerAngles().y, w);
  ApplyRudder(steering::pid(e, dt, kP, kI, kD, integral, lastError));
  node().translateSelf(Vec3(0.0f, 0.0f, speed * dt));
  lastError = e;
  if (glm::distance(node().position(), w) < 1.0f)
    currentWaypointIndex = (currentWaypointIndex + 1) % n;
}

void ShipAutopilot::ApplyRudder(float angle) {
  if (mmg && mmg->rudderset) mmg->rudderset->setValue(angle);
}

}  // namespace sh
