#pragma once
// The camera views of the game: the on-board and free-look cameras beside the
// orbit camera on the main camera node (both start disabled), the camera-mode
// switch, and the HUD's camera-mode button with the label that names the mode.
#include "platform/core/Scene.h"

namespace sh {

class Button;
class Text;
class cameramode;
class onboard;
class freelook;

struct CameraViews {
  cameramode* modes = nullptr;
  onboard* ob = nullptr;
  freelook* fl = nullptr;
  Button* button = nullptr;        // "cameramode": calls changecameramode
  Text* cameramodetext = nullptr;  // "cameramodetext", under the button
};

// `camera` already carries the orbit camera; `hud` is the canvas the button
// goes on, at its top-right corner.
CameraViews buildCameraViews(Scene& scene, Node* camera, Node* ship, Node* hud);

}  // namespace sh
