#include "camera/onboard.h"

#include "camera/FirstPersonStep.h"
#include "platform/core/Scene.h"
#include "platform/physics/Layers.h"
#include "ship/ShipMMG.h"

namespace sh {

void onboard::start() {
  layer_mask = layers::mask({"Default"});
  for (ShipMMG* s : scene().findAll<ShipMMG>(true))
    if (s->player) {
      smmg = s;
      break;
    }
}

float onboard::sphereRadius() const {
  return (smmg ? smmg->scale : 1.0f) * 20.0f;
}

void onboard::lateUpdate() {
  const FirstPersonFields f{xDeg,   yDeg,   afstvooruit, position,
                            xSpeed, ySpeed, zoomRate,    layer_mask};
  firstPersonFrame(scene(), node(), f, FirstPersonGains{1.0f, 0.05f, sphereRadius()});
}

}  // namespace sh
