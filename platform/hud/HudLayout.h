#pragma once
// Where every HUD widget lies on the screen this frame, without any drawing:
// the active canvases in draw order (lowest first) and, inside each, the
// widgets of active nodes in hierarchy order (parents under children). Rects
// are in screen pixels with y up, like Input. Hit tests walk the list from
// the top. Headless: no GL, no ImGui.
#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/Widget.h"

namespace sh {

class Dropdown;

struct HudItem {
  Widget* widget = nullptr;
  const Canvas* canvas = nullptr;
  Rect rect;  // screen pixels, y up
  // Screen pixels per unit of the widget's own size: the canvas scale times
  // the widget's scale and its ancestors' (fonts scale with it).
  float scale = 1.0f;
  float screenHeight = 0.0f;  // of the screen laid out (an open list keeps to it)
};

class HudLayout {
 public:
  // Lays out every active canvas of the scene for a screen of this size (pixels).
  void build(const Scene& scene, Vec2 screenSize);
  const std::vector<HudItem>& items() const { return items_; }
  Vec2 screenSize() const { return screen_; }
  // The laid-out item of a widget, or null when it is hidden.
  const HudItem* find(const Widget* w) const;

  // The topmost widget that takes clicks at a screen point (expanded
  // drop-down lists first, since they open over everything), or null; a
  // raycast target above the point (a panel, a backdrop) hides the controls
  // under it.
  const HudItem* hitInteractive(Vec2 p) const;
  // Whether the point lies over a control or a panel that blocks the scene
  // (an interactive widget or a raycast target).
  bool overUi(Vec2 p) const;

  // The rows of an expanded drop-down list: one per option, stacked below
  // the closed box (above it when the screen has no room below, from the
  // screen's top edge down over the box when it has room for neither).
  static Rect optionRect(const HudItem& dropdown, int index);
  // The option of an expanded drop-down under a point, or -1.
  static int optionAt(const HudItem& dropdown, Vec2 p);

 private:
  void visit(Node& n, const Rect& parentUnits, Vec2 parentScale, const Canvas& canvas, float scale);
  std::vector<HudItem> items_;
  std::vector<const Canvas*> canvases_;
  Vec2 screen_{0.0f};
};

}  // namespace sh
