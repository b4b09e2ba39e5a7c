#pragma once
// A bench ship's slider panel: a dark card with an accent stripe in the
// ship's marker colour, the ship's name as title, and two rows, "RPM" and
// "RUDDER", each a caption, a value label and an order slider. The value
// labels follow the sliders (set from code or dragged) through their
// value-changed events, so they always read what the ship was given.
#include <string>

#include "platform/core/Scene.h"

namespace sh {

class Slider;
class Text;

struct BenchPanel {
  Node* panel = nullptr;  // "<title> panel"
  Text* title = nullptr;
  Text* rpmText = nullptr;     // value of the rpm slider, e.g. "10"
  Text* rudderText = nullptr;  // value of the rudder slider, e.g. "0.10 rad" or "5°"
  Slider* rpm = nullptr;
  Slider* rudder = nullptr;
  Color color{1, 1, 1, 1};  // the accent, also the colour of the ship's marker
};

enum class RudderUnit { Radians, Degrees };

struct BenchPanelLook {
  std::string title;  // "ShipMMGcopy2", ...
  int column = 0;     // 0, 1, 2 from the bottom-left corner of the canvas
  Color color{1, 1, 1, 1};
  float rpmMax = 20.0f;  // the rpm slider runs 0 .. rpmMax in whole revolutions
  RudderUnit unit = RudderUnit::Radians;
  float rudderMax = 0.6f;  // the rudder slider runs ±rudderMax in `unit`
};

// Panel size in canvas units; columns stand kBenchPanelPitch apart.
inline constexpr float kBenchPanelWidth = 280.0f;
inline constexpr float kBenchPanelHeight = 150.0f;
inline constexpr float kBenchPanelPitch = 300.0f;

BenchPanel buildBenchPanel(Scene& scene, Node* canvas, const BenchPanelLook& look);

// The value label texts: "10" for revolutions, "0.10 rad" or "5°" for the rudder.
std::string benchRpmText(float rpm);
std::string benchRudderText(float value, RudderUnit unit);

}  // namespace sh
