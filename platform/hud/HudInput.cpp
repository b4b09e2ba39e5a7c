#include "platform/hud/HudInput.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"

namespace sh {

void HudInput::install(Scene& scene) {
  scene.input().setOverUiTest([this](Vec2 p) { return overUi(p); });
}

void HudInput::process(Scene& scene, Vec2 screenSize) {
  captures_.erase(std::remove_if(captures_.begin(), captures_.end(),
                                 [](const Capture& c) { return c.released; }),
                  captures_.end());
  layout_.build(scene, screenSize);
  Input& in = scene.input();
  // The topmost form decides: items run in draw order, lowest first.
  const Widget* modal = nullptr;
  for (const HudItem& it : layout_.items())
    if (it.widget->takesKeys) modal = it.widget;
  if (modal) in.takeKeyPresses(modal->passesEscape);
  const Vec2 m = in.mousePosition();
  if (in.mouseButtonDown(0)) pointerDown(kMouse, m);
  if (in.mouseButton(0)) pointerMove(kMouse, m);
  if (in.mouseButtonUp(0) && !in.mouseButton(0)) pointerUp(kMouse);
  for (const Touch& t : in.touches()) {
    switch (t.phase) {
      case TouchPhase::Began:
        pointerDown(t.fingerId, t.position);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        pointerMove(t.fingerId, t.position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        pointerUp(t.fingerId);
        break;
    }
  }
}

HudInput::Capture* HudInput::capture(int id) {
  for (Capture& c : captures_)
    if (c.id == id) return &c;
  return nullptr;
}

bool HudInput::held(const Widget* w) const {
  return std::any_of(captures_.begin(), captures_.end(), [w](const Capture& c) {
    return !c.released && c.widget == w && c.node.get();
  });
}

// An open list takes the next tap wherever it lands: on a row it chooses that
// option, anywhere else it only closes the list.
bool HudInput::closeExpanded(Vec2 p) {
  bool any = false;
  for (const HudItem& it : layout_.items()) {
    auto* dd = dynamic_cast<Dropdown*>(it.widget);
    if (!dd || !dd->expanded) continue;
    any = true;
    const int option = HudLayout::optionAt(it, p);
    dd->expanded = false;
    if (option >= 0) dd->setValue(option);
  }
  return any;
}

void HudInput::dragSlider(Slider& s, Vec2 p) {
  const HudItem* it = layout_.find(&s);
  if (!it) return;
  const Rect& r = it->rect;
  const Vec2 size = r.size();
  float t = 0.0f;
  if (s.vertical())
    t = size.y > 0.0f ? (p.y - r.min.y) / size.y : 0.0f;
  else
    t = size.x > 0.0f ? (p.x - r.min.x) / size.x : 0.0f;
  if (s.direction == Slider::Direction::RightToLeft ||
      s.direction == Slider::Direction::TopToBottom)
    t = 1.0f - t;
  s.setNormalizedValue(std::clamp(t, 0.0f, 1.0f));
}

void HudInput::pointerDown(int id, Vec2 p) {
  captures_.erase(std::remove_if(captures_.begin(), captures_.end(),
                                 [id](const Capture& c) { return c.id == id; }),
                  captures_.end());
  if (closeExpanded(p)) {
    captures_.push_back({id, nullptr, {}});  // the tap is the list's
    return;
  }
  const HudItem* hit = layout_.hitInteractive(p);
  if (!hit) {
    // A press on a panel background claims the pointer too.
    if (layout_.overUi(p)) captures_.push_back({id, nullptr, {}});
    return;
  }
  Widget* w = hit->widget;
  captures_.push_back({id, w, &w->node()});
  if (auto* b = dynamic_cast<Button*>(w)) {
    b->click();
  } else if (auto* s = dynamic_cast<Slider*>(w)) {
    if (s->interactable && s->isActiveAndEnabled()) dragSlider(*s, p);
  } else if (auto* d = dynamic_cast<Dropdown*>(w)) {
    if (d->isActiveAndEnabled()) d->expanded = true;
  }
}

void HudInput::pointerMove(int id, Vec2 p) {
  Capture* c = capture(id);
  if (!c || !c->widget || c->released) return;
  // Destroyed or hidden meanwhile: keep the claim, drop the widget. Checked
  // before the widget is touched, since a destroyed one is freed memory.
  if (!c->node.get() || !layout_.find(c->widget)) {
    c->widget = nullptr;
    return;
  }
  auto* s = dynamic_cast<Slider*>(c->widget);
  if (!s) return;
  if (!s->interactable) {
    c->widget = nullptr;  // keep the claim, drop the drag
    return;
  }
  dragSlider(*s, p);
}

void HudInput::pointerUp(int id) {
  for (Capture& c : captures_)
    if (c.id == id) c.released = true;
}

}  // namespace sh
