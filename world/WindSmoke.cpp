#include "world/WindSmoke.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/render/Renderers.h"
#include "ship/ShipMMG.h"
#include "ship/WindField.h"

namespace sh {

void WindSmoke::lateUpdate() {
  if (!smoke) return;
  const bool on = ship && wind && !wind->calm();
  smoke->emissionEnabled = on;
  if (!on) return;
  const TrueWind& w = wind->at(scene().time().fixedTime());
  const float L = 49.0f * ship->scale;
  Node& n = smoke->node();
  n.setLocalPosition(Vec3(0.0f, height * L, forward * L));
  // Downwind, a little upward: the plume rises as it leaves the funnel.
  n.setRotation(quatFromEuler(Vec3(-8.0f, w.fromDeg + 180.0f, 0.0f)));
  smoke->startSpeed = 0.8f * w.knots / 0.4f;
  smoke->startSize = 0.08f * L;
}

}  // namespace sh
