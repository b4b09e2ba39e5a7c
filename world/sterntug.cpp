#include "world/sterntug.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "ship/ShipMMG.h"

namespace sh {

void sterntug::fixedUpdate() {
  if (!mmg) return;
  const float dt = scene().time().fixedDeltaTime();
  const float e = mmg->u * 0.9f / 1.852f - targetSpeed;  // positive: too fast
  integral += e * dt;
  const float output = kP * e + kI * integral + kD * (e - lastError) / dt;
  tugForce = output;
  mmg->X_T = std::clamp(output, 0.0f, 1000.0f);
  lastError = e;
}

}  // namespace sh
