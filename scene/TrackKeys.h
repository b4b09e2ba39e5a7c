#pragma once
// Desktop keys for the player's track aids: L shows or hides the predicted
// path ("Line"), T the history trail ("Trail"). With a game manager they go
// through its settings toggles, so the settings labels and the saved values
// follow the keys; without one they switch the renderers themselves. Runs
// each frame.
#include "platform/core/Component.h"
#include "scene/PlayerWake.h"

namespace sh {

class gamemanager;

class TrackKeys : public Component {
 public:
  PlayerTrack track;
  gamemanager* gm = nullptr;
  void update() override;
};

}  // namespace sh
