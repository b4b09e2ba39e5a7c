#pragma once
// The game's HUD manager: the scene hands it the panels and buttons that the
// ship controllers show or hide (a wreck shows the restart button and hides
// the helm panels).
#include "platform/core/Component.h"

namespace sh {

class gamemanager : public Component {
 public:
  Node* restartbutton = nullptr;
  Node* enginepanel = nullptr;
  Node* rudderpanel = nullptr;
  Node* bowthrusterpanel = nullptr;
};

}  // namespace sh
