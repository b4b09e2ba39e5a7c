#include "platform/ui/testslider.h"

#include <algorithm>

#include "platform/ui/Slider.h"

namespace sh {

void testslider::awake() {
  _slider = getComponent<Slider>();
  if (_slider) _slider->onValueChanged.addListener([this](float v) { UpdateSlider(v); });
}

void testslider::start() {
  if (!_slider) return;
  _slider->setValue(_startValue);  // raises the event when the value changes
  UpdateSlider(_slider->value());
}

void testslider::UpdateSlider(float) {
  if (!_slider) return;
  Rect& fill = _slider->fillRect();
  const float c = _centerAnchorX;
  if (_slider->vertical()) {
    const float h = _slider->handleRect().min.y;
    fill = Rect{{0.0f, std::clamp(h, 0.0f, c)}, {1.0f, std::clamp(h, c, 1.0f)}};
  } else {
    const float h = _slider->handleRect().min.x;
    fill = Rect{{std::clamp(h, 0.0f, c), 0.0f}, {std::clamp(h, c, 1.0f), 1.0f}};
  }
}

}  // namespace sh
