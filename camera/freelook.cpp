#include "camera/freelook.h"

#include "camera/FirstPersonStep.h"
#include "platform/core/Scene.h"
#include "platform/physics/Layers.h"

namespace sh {

void freelook::start() {
  layer_mask = layers::mask({"Default"});
}

void freelook::lateUpdate() {
  const FirstPersonFields f{xDeg,   yDeg,   afstvooruit, position,
                            xSpeed, ySpeed, zoomRate,    layer_mask};
  firstPersonFrame(scene(), node(), f, FirstPersonGains{5.0f, 0.2f, 0.0f});
}

}  // namespace sh
