#pragma once
// The single-screw ship ShipMMG1 as bench content: a 52.5 m hull on its own
// lane with a rigid body, and its own helm panel on the right of the canvas
// (engine, rudder and bow-thruster order sliders with step buttons,
// indicators, labels, a speed indicator and the three-line read-out).
//
// To put it beside the bench ships:
//   buildSingleScrewBench(scene, benchCanvas, Vec3(120, 0, 0));
// after buildBenchScene (the canvas may be null: the panel gets its own).
#include "platform/core/Scene.h"

namespace sh {

class ShipMMG1;
class Slider;
class Text;
class Button;

struct SingleScrewBench {
  Node* ship = nullptr;
  ShipMMG1* smmg = nullptr;
  Node* panel = nullptr;  // "ShipMMG1 panel"
  Slider* rpmset = nullptr;
  Slider* rudderset = nullptr;       // degrees
  Slider* bowThrusterset = nullptr;  // force
  Slider* rpmsetactual = nullptr;
  Slider* rudderactual = nullptr;
  Slider* bowThrusteract = nullptr;
  Slider* speedact = nullptr;
  Text* infotekst = nullptr;
};

SingleScrewBench buildSingleScrewBench(Scene& scene, Node* canvas, Vec3 position,
                                       float yawDeg = 0.0f);

}  // namespace sh
