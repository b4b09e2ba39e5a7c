#include "game/PanelSlide.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/ui/Widget.h"

namespace sh {

void togglePanel(const PanelStops& stops, float& target, float& t) {
  t = kSlideTime;
  target = target == stops.open ? stops.closed : stops.open;
}

void slidePanel(Node* panel, float target, float& t, float frameTime) {
  if (t <= 0.0f) return;
  if (Widget* w = panel ? panel->getComponent<Widget>() : nullptr) {
    const float f = std::clamp(1.0f - t, 0.0f, 1.0f);
    w->anchoredPosition.y += f * (target - w->anchoredPosition.y);
  }
  t -= frameTime;
}

}  // namespace sh
