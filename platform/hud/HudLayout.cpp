#include "platform/hud/HudLayout.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/ui/Dropdown.h"

namespace sh {

void HudLayout::build(const Scene& scene, Vec2 screenSize) {
  screen_ = screenSize;
  items_.clear();
  canvases_.clear();
  for (Canvas* c : scene.findAll<Canvas>())
    if (c->enabled() && c->node().parent() == nullptr &&
        (!c->shownWith || c->shownWith->activeInHierarchy()))
      canvases_.push_back(c);
  // Equal draw orders keep creation order.
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](const Canvas* a, const Canvas* b) { return a->drawOrder < b->drawOrder; });
  for (const Canvas* c : canvases_) {
    const float s = c->scaleFactor(screenSize, scene.input().pixelRatio());
    const Rect units = c->canvasRect(screenSize, scene.input().pixelRatio());
    for (Node* ch : c->node().children()) visit(*ch, units, Vec2(1.0f), *c, s);
  }
}

void HudLayout::visit(Node& n, const Rect& parentUnits, Vec2 parentScale, const Canvas& canvas,
                      float scale) {
  if (!n.activeSelf()) return;
  Rect units = parentUnits;
  Vec2 widgetScale = parentScale;
  Widget* w = n.getComponent<Widget>();
  if (w) {
    // Laid out in the parent's own, unscaled frame and carried through the
    // parent's scale, so a scaled widget scales its children with it.
    const Rect local =
        w->rectIn(Rect{Vec2(0.0f), parentUnits.size() / glm::max(parentScale, Vec2(1e-6f))});
    units =
        Rect{parentUnits.min + local.min * parentScale, parentUnits.min + local.max * parentScale};
    widgetScale = parentScale * w->scale;
    if (w->enabled()) {
      HudItem item;
      item.widget = w;
      item.canvas = &canvas;
      item.rect = Rect{units.min * scale, units.max * scale};
      item.scale = scale * widgetScale.y;
      item.screenHeight = screen_.y;
      items_.push_back(item);
    }
  }
  for (Node* ch : n.children()) visit(*ch, units, widgetScale, canvas, scale);
}

const HudItem* HudLayout::find(const Widget* w) const {
  for (const HudItem& it : items_)
    if (it.widget == w) return &it;
  return nullptr;
}

Rect HudLayout::optionRect(const HudItem& d, int index) {
  const auto* dd = dynamic_cast<const Dropdown*>(d.widget);
  const float n = dd ? static_cast<float>(dd->options.size()) : 0.0f;
  const float h = d.rect.size().y;
  const float i = static_cast<float>(index);
  // The whole list opens downward when it fits on the screen, else upward;
  // where neither fits (a long list on a short screen) it hangs from the
  // screen's top edge over the box itself, the first row at the top.
  if (d.rect.min.y - h * n >= 0.0f)
    return Rect{{d.rect.min.x, d.rect.min.y - h * (i + 1.0f)},
                {d.rect.max.x, d.rect.min.y - h * i}};
  if (d.screenHeight <= 0.0f || d.rect.max.y + h * n <= d.screenHeight)
    return Rect{{d.rect.min.x, d.rect.max.y + h * i},
                {d.rect.max.x, d.rect.max.y + h * (i + 1.0f)}};
  const float top = std::max(d.screenHeight, h * n);
  return Rect{{d.rect.min.x, top - h * (i + 1.0f)}, {d.rect.max.x, top - h * i}};
}

int HudLayout::optionAt(const HudItem& d, Vec2 p) {
  const auto* dd = dynamic_cast<const Dropdown*>(d.widget);
  if (!dd || !dd->expanded) return -1;
  for (int i = 0; i < static_cast<int>(dd->options.size()); ++i)
    if (optionRect(d, i).contains(p)) return i;
  return -1;
}

const HudItem* HudLayout::hitInteractive(Vec2 p) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    const auto* dd = dynamic_cast<const Dropdown*>(it->widget);
    if (dd && dd->expanded && (it->rect.contains(p) || optionAt(*it, p) >= 0)) return &*it;
  }
  // From the top down: the first control under the point takes it, and a
  // panel or backdrop over the point hides what lies under it (a dimmed
  // screen behind a dialog keeps taps from the HUD beneath).
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (!it->rect.contains(p)) continue;
    if (it->widget->interactive()) return &*it;
    if (it->widget->raycastTarget) return nullptr;
  }
  return nullptr;
}

bool HudLayout::overUi(Vec2 p) const {
  if (hitInteractive(p)) return true;
  for (const HudItem& it : items_)
    if (it.widget->raycastTarget && it.rect.contains(p)) return true;
  return false;
}

}  // namespace sh
