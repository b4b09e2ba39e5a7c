#include "world/movesluis.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"

namespace sh {

void movesluis::update() {
  Node& n = node();
  if (t > 0.0f) {
    Vec3 p = n.localPosition();
    p.z += std::clamp(1.0f - t, 0.0f, 1.0f) * (target - p.z);
    n.setLocalPosition(p);
    t -= scene().time().deltaTime();
    return;
  }
  if (licht) {
    if (target == kLowerOpen || target == kUpperOpen) licht->color = green;
    if (target == kUpperClosed || target == kLowerClosed) licht->color = red;
  }
  setEnabled(false);
  arrived.invoke();
}

}  // namespace sh
