#pragma once
// Helpers that build the retained HUD widgets of the helm and bench panels.
// Every widget but a panel is anchored and pivoted at its parent's lower-left
// corner, so `pos` is the widget's lower-left corner in the parent, in layout
// units, y up. A panel is anchored and pivoted at the same point of its
// parent (e.g. {1, 0}: its lower-right corner on the parent's), so `pos` is
// the offset from that corner.
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Widget.h"

namespace sh {

class Slider;

// Panel backgrounds and button faces of the helm HUD.
inline const Color kHudPanel{0.05f, 0.08f, 0.12f, 0.7f};
inline const Color kHudButton{0.15f, 0.2f, 0.3f, 0.9f};

// A node `name` under `parent` carrying a W laid out from the lower-left corner.
template <class W>
W* widget(Scene& scene, Node* parent, const std::string& name, Vec2 pos, Vec2 size) {
  W* w = scene.addComponent<W>(scene.createNode(name, parent));
  w->anchorMin = w->anchorMax = Vec2(0.0f, 0.0f);
  w->pivot = Vec2(0.0f, 0.0f);
  w->anchoredPosition = pos;
  w->sizeDelta = size;
  return w;
}

// A panel background (an Image) anchored and pivoted at `anchor`; returns its node.
Node* panel(Scene& scene, Node* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
            Color color = kHudPanel);

Text* label(Scene& scene, Node* parent, const std::string& name, const std::string& text, Vec2 pos,
            Vec2 size, float fontSize = 18.0f, Text::Align align = Text::Align::Center,
            Color color = Color(1.0f));

// A button without listeners: the caller binds onClick.
Button* button(Scene& scene, Node* parent, const std::string& name, const std::string& caption,
               Vec2 pos, Vec2 size = Vec2(60.0f, 40.0f), float fontSize = 20.0f,
               Color color = kHudButton);

// A slider over [min, max] that takes drags; `whole` rounds its values to whole numbers.
Slider* slider(Scene& scene, Node* parent, const std::string& name, Vec2 pos, Vec2 size, float min,
               float max, bool whole = false);

// A helm slider filled from zero: an order slider (whole numbers, takes drags)
// or an indicator (read-only), left to right or bottom to top.
Slider* helmSlider(Scene& scene, Node* parent, const std::string& name, Vec2 pos, Vec2 size,
                   float min, float max, bool order, bool vertical = false);

}  // namespace sh
