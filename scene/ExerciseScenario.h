#pragma once
// What the exercise menu needs from the game scene: setting up an exercise's
// scenario and start, pausing, the store of best grades, the sea trials of
// the ship in use, which colliders are lock gates and the chart's fixed
// features.
#include "platform/core/Scene.h"

namespace sh {

struct GameScene;
struct ExerciseRig;

void bindExerciseScenario(Scene& scene, GameScene& g, ExerciseRig& rig);

}  // namespace sh
