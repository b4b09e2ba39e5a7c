#pragma once
// Makes a slider's fill grow from the centre of its track toward the handle,
// on either side, for controls whose neutral value lies in the middle (the
// rudder, the bow thruster, the twin-screw levers). The fill is reshaped
// after every value change; its cross-track extent spans the whole track.
//
// The fill runs along the slider's own axis: horizontal anchors on a
// horizontal slider, vertical ones on a vertical lever.
#include "platform/core/Component.h"

namespace sh {

class Slider;

class testslider : public Component {
 public:
  float _startValue = 0.0f;  // the slider's value on the first frame

  void awake() override;
  void start() override;
  // Reshapes the fill from the handle's place; the value is not used.
  void UpdateSlider(float value);

  Slider* sliderValue() const { return _slider; }

 private:
  Slider* _slider = nullptr;  // on the same node; none there: nothing is subscribed
  float _centerAnchorX = 0.5f;
};

}  // namespace sh
