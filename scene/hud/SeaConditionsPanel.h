#pragma once
// The "sea conditions" panel of the game HUD, at the right under the camera
// button: the tide slider `current` (-3…+3, flood to the left, ebb to the
// right, its label "Ebb / 0.5 kts") and the sea-state slider `seastate`
// (whole numbers 0…9: glassy calm to a rough, breaking sea), bound to the
// game manager's changecurrent and changeseastate. The game manager gets the
// sliders, their labels and the three water materials.
#include "platform/core/Scene.h"

namespace sh {

class gamemanager;
class Slider;
class Text;
struct Environment;

struct SeaConditionsPanel {
  Node* panel = nullptr;  // "seaconditions"
  Slider* current = nullptr;
  Slider* seastate = nullptr;
  Text* currenttext = nullptr;
  Text* seastatetext = nullptr;
};

constexpr float kTideRange = 3.0f;  // the tide slider spans ±kTideRange
constexpr float kMaxSeaState = 9.0f;

// Builds the panel under `hud` and shows the values in force: the current
// field's tide and sea state (call after the field exists).
SeaConditionsPanel buildSeaConditionsPanel(Scene& scene, Node* hud, gamemanager& gm,
                                           const Environment& env, float currentset,
                                           float seastateset);

}  // namespace sh
