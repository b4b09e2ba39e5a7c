#pragma once
// Desktop keys for the player's track aids: P shows or hides the predicted
// path ("Line"), T the history trail ("Trail"). Runs each frame.
#include "platform/core/Component.h"
#include "scene/PlayerWake.h"

namespace sh {

class TrackKeys : public Component {
 public:
  PlayerTrack track;
  void update() override;
};

}  // namespace sh
