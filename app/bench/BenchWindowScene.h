#pragma once
// The model bench for a window: the three bench ships and the single-screw
// ShipMMG1 side by side on the open sea, the small 7 m models in the middle
// and nearest the camera, the two 52.5 m ships further out on either side.
// Each bench ship carries a marker (a mast with a ball) in the accent colour
// of its panel; the panels stand left to right in the order of the ships on
// screen, ShipMMG1's own helm panel on the right. The main camera orbits a
// node that keeps to the middle of the fleet; drag to turn, wheel to zoom.
#include <memory>

#include "app/bench/BenchScene.h"
#include "app/bench/SingleScrewBench.h"
#include "platform/audio/AudioSystem.h"

namespace sh {

class orbittarget;
class FleetCentre;

struct BenchWindowScene {
  BenchScene bench;
  SingleScrewBench single;
  Node* centre = nullptr;  // "Bench Centre": the orbit camera's target
  FleetCentre* fleet = nullptr;
  orbittarget* orbit = nullptr;
  // Markers over the ships, in their panels' colours.
  Node* copy2Marker = nullptr;
  Node* copy3Marker = nullptr;
  Node* vopyMarker = nullptr;
  Node* singleMarker = nullptr;
  std::unique_ptr<AudioSystem> audio;  // silent without an output device
};

// Where the fleet starts (lane roots and ShipMMG1), scene metres.
BenchLayout benchWindowLayout();
inline constexpr float kBenchCopy3X = -40.0f;
inline constexpr float kBenchSingleX = 36.0f;
inline constexpr float kBenchSingleZ = 15.0f;

// Builds the bench into an empty scene and starts its components.
BenchWindowScene buildBenchWindowScene(Scene& scene);

}  // namespace sh
