#pragma once
// The camera views of the game: the on-board and free-look cameras beside the
// orbit camera on the main camera node (both start disabled), the camera-mode
// switch, and the canvas of the read-out and the camera-mode button, which
// rotatescreen fits to the orientation. The centre-neutral helm sliders get
// testslider, so their fill grows from the middle of the track.
#include "platform/core/Scene.h"

namespace sh {

class Button;
class Text;
class cameramode;
class onboard;
class freelook;
class rotatescreen;
struct PlayerShipRig;

struct CameraViews {
  cameramode* modes = nullptr;
  onboard* ob = nullptr;
  freelook* fl = nullptr;
  rotatescreen* rotate = nullptr;
  Button* button = nullptr;        // "cameramode": calls changecameramode
  Text* cameramodetext = nullptr;  // "cameramodetext", under the button
};

// The canvas of the read-out and the camera-mode button. It matches the
// screen's height, so its units grow on a tall portrait screen, where
// rotatescreen halves the two elements' scale. It shows and hides with `hud`.
Node* buildDataCanvas(Scene& scene, Node* hud);

// `camera` already carries the orbit camera; `datahud` is the canvas the
// button goes on (top left) and that holds the player's read-out.
CameraViews buildCameraViews(Scene& scene, Node* camera, PlayerShipRig& player, Node* datahud);

}  // namespace sh
