#pragma once
// The switch behind the HUD's camera-mode button. Each press moves the main
// camera to the next of three views, FOLLOW -> ON BOARD -> FREELOOK -> FOLLOW:
//   orbit -> onboard   the camera is attached to `ship` (world pose kept) and,
//                      for a ship type with a bridge position, put there; the
//                      orbit camera is disabled, the on-board camera enabled
//   onboard -> freelook  freelook takes the camera's world yaw and pitch (each
//                      in [0, 360)), the camera is detached (world pose kept);
//                      the on-board camera is disabled, the free-look enabled
//   freelook -> orbit  the free-look camera is disabled, the orbit camera
//                      enabled; the camera stays detached
// and then writes "Camera mode: ON BOARD" / "FREELOOK" / "FOLLOW" into
// `cameramodetext`. The three camera components sit on the main camera node;
// exactly one of them is enabled at any time.
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace sh {

class Text;
class orbittarget;
class onboard;
class freelook;

class cameramode : public Component {
 public:
  Node* ship = nullptr;            // the player ship's node (carries ShipMMG)
  Text* cameramodetext = nullptr;  // the HUD label that names the mode

  // The eye on the bridge, local to the ship node (x starboard, y up, z
  // forward), for each ShipMMG::shiptype that has one.
  struct BridgeEye {
    std::string_view shiptype;
    Vec3 local;
  };
  static std::span<const BridgeEye> bridgeEyes();

  void start() override;

  // The camera-mode button's handler: one transition of the cycle.
  void changecameramode();

  // For the scenario restart: back to the orbit view from whichever view is
  // active. The main camera is detached (world pose kept), the on-board and
  // free-look cameras are disabled and the orbit camera enabled, the mode
  // becomes "orbit" and the label "Camera mode: FOLLOW". Placing the camera
  // is the caller's. Safe to call in any mode and before the first frame.
  void returntoorbit();

  // "orbit", "onboard" or "freelook".
  const std::string& modeValue() const { return mode; }

 private:
  void lookUp();
  void stepClearOfShip(Node& cam) const;
  Node* cameraNode() const;
  void writeLabel(const char* text);

  orbittarget* ot = nullptr;
  onboard* ob = nullptr;
  freelook* fl = nullptr;
  std::string mode = "orbit";
};

}  // namespace sh
