#include "game/HudOrientation.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Widget.h"

namespace sh {

void HudOrientation::update() {
  apply(scene().input().portrait());
}

void HudOrientation::apply(bool portrait) {
  for (const Place& p : places) {
    if (!p.widget) continue;
    p.widget->anchorMin = p.widget->anchorMax = p.anchor;
    p.widget->pivot = p.pivot;
    p.widget->anchoredPosition = portrait ? p.portrait : p.landscape;
    const Vec2 size = portrait ? p.portraitSize : p.landscapeSize;
    if (size.x > 0.0f && size.y > 0.0f) p.widget->sizeDelta = size;
  }
}

}  // namespace sh
