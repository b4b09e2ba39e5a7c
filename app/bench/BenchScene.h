#pragma once
// The model bench: the three slider-driven bench ships side by side on open
// water, each with its rpm and rudder sliders in a small labelled panel bound
// to its handlers. The sliders are preset (when the ships start) so that the
// ships get under way and turn gently.
#include "app/bench/BenchPanel.h"
#include "bench/ShipMMG copy 2.h"
#include "bench/ShipMMG copy.h"
#include "bench/ShipMMGcopy 3.h"
#include "platform/core/Scene.h"

namespace sh {

// Where each ship's lane starts (scene position of its lane root) and which
// bottom-left panel column (0, 1, 2) carries its sliders.
struct BenchLayout {
  Vec3 copy2Lane{-60.0f, 0.0f, 0.0f};
  Vec3 copy3Lane{0.0f, 0.0f, 0.0f};
  Vec3 vopyLane{60.0f, 0.0f, 0.0f};
  int copy2Column = 0;
  int copy3Column = 1;
  int vopyColumn = 2;
};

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
  BenchPanel copy2Panel, copy3Panel, vopyPanel;
  Node* canvas = nullptr;  // "Bench Canvas"
  Node* camera = nullptr;
};

// Slider presets the bench starts with.
inline constexpr float kBenchRpm = 10.0f;  // revolutions per second of the 7 m model
// ShipMMGcopy3 is 7.5 times larger: Froude-similar revolutions are 10 / √7.5.
inline constexpr float kBenchRpmScaled = 4.0f;
inline constexpr float kBenchRudder = 0.1f;  // rad, about 5.7°
inline constexpr float kBenchRudderDegrees = 5.0f;

BenchScene buildBenchScene(Scene& scene, const BenchLayout& layout = {});

}  // namespace sh
