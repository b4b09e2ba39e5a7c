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
  if (notify) onValueChanged.invoke(value_);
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
