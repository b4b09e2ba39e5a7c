#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace sh {

float Slider::clampRound(float v) const {
  if (std::isnan(v)) v = min_;
  v = std::clamp(v, min_, max_);
  // nearbyint in the default rounding mode rounds halves to even.
  if (whole_) v = std::nearbyint(v);
  return v;
}

void Slider::set(float v, bool notify) {
  const float nv = clampRound(v);
  if (nv == value_) return;
  value_ = nv;
  syncVisuals(true);
  if (notify) onValueChanged.invoke(value_);
}

void Slider::syncVisuals(bool force) const {
  const VisualInputs now{direction, fillFromCenter, value_, min_, max_};
  if (!force && synced_ && now == shown_) return;
  shown_ = now;
  synced_ = true;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  auto along = [&](float t) { return reversed ? 1.0f - t : t; };
  const float range = max_ - min_;
  const float from = fillFromCenter && range != 0.0f ? std::clamp(-min_ / range, 0.0f, 1.0f) : 0.0f;
  const float v = along(normalizedValue());
  const float a = std::min(along(from), v), b = std::max(along(from), v);
  if (vertical()) {
    fill_ = Rect{{0.0f, a}, {1.0f, b}};
    handle_ = Rect{{0.0f, v}, {1.0f, v}};
  } else {
    fill_ = Rect{{a, 0.0f}, {b, 1.0f}};
    handle_ = Rect{{v, 0.0f}, {v, 1.0f}};
  }
}

Rect& Slider::fillRect() {
  syncVisuals(false);
  return fill_;
}

const Rect& Slider::fillRect() const {
  syncVisuals(false);
  return fill_;
}

const Rect& Slider::handleRect() const {
  syncVisuals(false);
  return handle_;
}

void Slider::setValue(float v) {
  set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
  set(v, false);
}

void Slider::setMinValue(float v) {
  if (v == min_) return;
  min_ = v;
  set(value_, true);
}

void Slider::setMaxValue(float v) {
  if (v == max_) return;
  max_ = v;
  set(value_, true);
}

void Slider::setWholeNumbers(bool w) {
  if (w == whole_) return;
  whole_ = w;
  set(value_, true);
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0.0f;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
  setValue(min_ + (max_ - min_) * t);
}

}  // namespace sh
