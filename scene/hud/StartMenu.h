#pragma once
// The start menu as scene content: its canvas over the running scene with the
// title and the START, CREDITS, RATE and QUIT buttons (a column at the left in
// landscape, at the bottom in portrait, so the showcase stays in view), the
// credits page with its BACK button, the showcase ship the orbit camera
// circles, and the `opstart` component with the menu music on the camera.
#include "platform/core/Scene.h"

namespace sh {

class Button;
class opstart;
class SoundSource;
class SystemShell;
class Text;

struct StartMenu {
  Node* canvas = nullptr;  // "opstartcanvas"
  Node* mainmenu = nullptr;
  Node* creditsmenu = nullptr;
  Button* start = nullptr;
  Button* exercises = nullptr;  // bound by the exercises (scene/hud/ExerciseUi)
  Button* credits = nullptr;
  Button* rate = nullptr;
  Button* quit = nullptr;
  Button* back = nullptr;  // on the credits page: credits again
  Text* creditsText = nullptr;
  Node* showcase = nullptr;  // the object the menu's orbit circles
  opstart* menu = nullptr;
  SoundSource* music = nullptr;
};

// Near the open-sea start, clear of the player's ship and the traffic.
constexpr Vec3 kShowcasePosition{700.0f, 0.0f, -1100.0f};

// The showcase: a model of the cruise ship, about 30 m long.
Node* buildShowcase(Scene& scene);

// `camera` carries the orbit camera, aimed at `showcase`; `hud` is the game's HUD canvas.
StartMenu buildStartMenu(Scene& scene, Node* camera, Node* hud, SystemShell* shell, Node* showcase);

// The credits page's text: what the game is built with, each with its licence.
const char* creditsText();

}  // namespace sh
