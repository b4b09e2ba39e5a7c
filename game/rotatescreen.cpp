#include "game/rotatescreen.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Widget.h"

namespace sh {

void rotatescreen::update() {
  apply(scene().input().portrait());
}

void rotatescreen::apply(bool portrait) {
  if (datatext) {
    datatext->scale = Vec2(portrait ? 0.4f : 0.8f);
    datatext->anchoredPosition = portrait ? Vec2(-100.0f, -85.0f) : Vec2(-150.0f, -100.0f);
  }
  if (cameramode) cameramode->scale = Vec2(portrait ? 1.0f : 2.0f);
}

}  // namespace sh
