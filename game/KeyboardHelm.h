#pragma once
// Desktop keys for the helm: each key press calls the same ShipMMG handler as
// the HUD button beside it, so a key can do no more than a tap can.
//   Left / Right    rudder one step to port / starboard (rudderbuttonport, rudderbuttonsb)
//   Space           rudder midships (rudderbuttoncenter)
//   Up / Down       engine telegraph one step ahead / astern (both screws on a twin-screw ship)
//   X               engines stop (rpmcenter; rmpbbcenter and rmpsbcenter on a twin-screw ship)
//   Q / E           bow thruster one step to port / starboard (btbuttonport, btbuttonsb)
//   W               bow thruster stop (btbuttoncenter)
//   C               next camera view (cameramode::changecameramode), also after a wreck
// The bow-thruster keys act only while `thrusterControls` is shown (types
// without a thruster hide it); every key waits while the controller is disabled (wreck).
#include "platform/core/Component.h"

namespace sh {

class ShipMMG;
class cameramode;

class KeyboardHelm : public Component {
 public:
  ShipMMG* ship = nullptr;
  Node* thrusterControls = nullptr;
  cameramode* cameras = nullptr;

  void update() override;
};

}  // namespace sh
