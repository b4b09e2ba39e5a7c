#pragma once
// A slider: a value within [minValue, maxValue], optionally whole numbers.
// Setting the value (from code or by a drag) clamps it, rounds it when
// wholeNumbers is set (halves to the even neighbour), and raises
// onValueChanged only when the stored value really changes. Changing the
// range re-clamps the value the same way.
#include "platform/ui/Widget.h"

namespace sh {

class Slider : public Widget {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Event<float> onValueChanged;
  Direction direction = Direction::LeftToRight;
  Color fillColor{0.3f, 0.6f, 1.0f, 1.0f};
  Color backgroundColor{0.1f, 0.12f, 0.16f, 0.8f};
  Color handleColor{0.95f, 0.95f, 0.95f, 1.0f};
  bool interactable = true;     // order sliders take drags; indicators do not
  bool fillFromCenter = false;  // draw the fill from 0 rather than from the minimum

  // The fill and handle rectangles as anchors within the track, in [0, 1]
  // along x (left to right) and y (bottom to top). They follow the value, the
  // range, the direction and fillFromCenter; when the value changes they are
  // brought up to date before onValueChanged is raised, so a listener may
  // reshape the fill, and its shape stands until one of those changes again.
  Rect& fillRect();
  const Rect& fillRect() const;
  const Rect& handleRect() const;

  float value() const { return value_; }
  void setValue(float v);
  // Sets without raising the event.
  void setValueWithoutNotify(float v);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setMinValue(float v);
  void setMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool w);
  // Position of the value along the slider, 0 at the minimum and 1 at the maximum.
  float normalizedValue() const;
  void setNormalizedValue(float t);

  bool interactive() const override { return interactable; }
  bool vertical() const {
    return direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  }

 private:
  float clampRound(float v) const;
  void set(float v, bool notify);
  // Recomputes the fill and handle when their inputs changed (or when forced).
  void syncVisuals(bool force) const;
  float value_ = 0.0f;
  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_ = false;
  struct VisualInputs {
    Direction direction;
    bool fillFromCenter;
    float value, min, max;
    bool operator==(const VisualInputs&) const = default;
  };
  mutable VisualInputs shown_{Direction::LeftToRight, false, 0.0f, 0.0f, 0.0f};
  mutable bool synced_ = false;
  mutable Rect fill_;
  mutable Rect handle_;
};

}  // namespace sh
