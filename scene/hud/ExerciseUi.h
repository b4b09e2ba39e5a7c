#pragma once
// The exercises in the game scene: the runner on the player ship, the HUD's
// objective line, and the exercise pages (list, briefing, debrief) on a
// canvas of their own above the HUD, bound to the exercise menu.
#include "platform/core/Scene.h"

namespace sh {

struct GameScene;
class ExerciseMenu;
class ExerciseRunner;
class Text;

struct ExerciseRig {
  ExerciseRunner* runner = nullptr;
  ExerciseMenu* menu = nullptr;
  Text* objective = nullptr;  // "exerciseobjective" on the HUD
  Node* canvas = nullptr;     // "Exercises"
};

// Builds the exercises into a game scene whose player ship, HUD and traffic exist.
ExerciseRig buildExercises(Scene& scene, GameScene& g);

}  // namespace sh
