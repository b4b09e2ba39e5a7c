#pragma once
// The model bench: the three slider-driven bench ships side by side on open
// water, 60 m apart in scene x, each with its rpm and rudder sliders bound to
// its handlers. The sliders are preset (when the ships start) so that the
// ships get under way and turn gently.
#include "bench/ShipMMG copy 2.h"
#include "bench/ShipMMG copy.h"
#include "bench/ShipMMGcopy 3.h"
#include "platform/core/Scene.h"

namespace sh {

struct BenchScene {
  ShipMMGcopy2* copy2 = nullptr;
  ShipMMGcopy3* copy3 = nullptr;
  ShipMMGvopy* vopy = nullptr;
  Slider* copy2Rpm = nullptr;
  Slider* copy2Rudder = nullptr;  // radians
  Slider* copy3Rpm = nullptr;
  Slider* copy3Rudder = nullptr;  // radians
  Slider* vopyRpm = nullptr;
  Slider* vopyRudder = nullptr;  // degrees
  Node* camera = nullptr;
};

// Slider presets the bench starts with.
inline constexpr float kBenchRpm = 10.0f;  // revolutions per second of the 7 m model
// ShipMMGcopy3 is 7.5 times larger: Froude-similar revolutions are 10 / √7.5.
inline constexpr float kBenchRpmScaled = 4.0f;
inline constexpr float kBenchRudder = 0.1f;  // rad, about 5.7°
inline constexpr float kBenchRudderDegrees = 5.0f;

BenchScene buildBenchScene(Scene& scene);

}  // namespace sh
