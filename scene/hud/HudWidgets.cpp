#include "scene/hud/HudWidgets.h"

#include "platform/ui/Slider.h"

namespace sh {

Node* panel(Scene& scene, Node* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
            Color color) {
  Node* n = scene.createNode(name, parent);
  Image* img = scene.addComponent<Image>(n);
  img->anchorMin = img->anchorMax = anchor;
  img->pivot = anchor;
  img->anchoredPosition = pos;
  img->sizeDelta = size;
  img->color = color;
  return n;
}

Text* label(Scene& scene, Node* parent, const std::string& name, const std::string& text, Vec2 pos,
            Vec2 size, float fontSize, Text::Align align, Color color) {
  Text* t = widget<Text>(scene, parent, name, pos, size);
  t->text = text;
  t->fontSize = fontSize;
  t->align = align;
  t->color = color;
  return t;
}

Button* button(Scene& scene, Node* parent, const std::string& name, const std::string& caption,
               Vec2 pos, Vec2 size, float fontSize, Color color) {
  Button* b = widget<Button>(scene, parent, name, pos, size);
  b->label = caption;
  b->fontSize = fontSize;
  b->color = color;
  return b;
}

Slider* slider(Scene& scene, Node* parent, const std::string& name, Vec2 pos, Vec2 size, float min,
               float max, bool whole) {
  Slider* s = widget<Slider>(scene, parent, name, pos, size);
  s->setMinValue(min);
  s->setMaxValue(max);
  s->setWholeNumbers(whole);
  return s;
}

Slider* helmSlider(Scene& scene, Node* parent, const std::string& name, Vec2 pos, Vec2 size,
                   float min, float max, bool order, bool vertical) {
  Slider* s = slider(scene, parent, name, pos, size, min, max, order);
  s->direction = vertical ? Slider::Direction::BottomToTop : Slider::Direction::LeftToRight;
  s->interactable = order;
  s->fillFromCenter = true;
  return s;
}

}  // namespace sh
