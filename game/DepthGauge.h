#pragma once
// The depth gauge of the HUD: the depth under the player ship, her least
// under-keel clearance (bow or stern, squat included) and her squat (the
// greater of bow and stern), in the player's frame
// of units (the read-out's: one scene metre reads 2.0576 m), shown once per
// frame in a small self-contained label. Red while the clearance is below
// `margin`, and "AGROUND" while the keel is on the bottom. Hidden while the
// ship has no depth map (deep water everywhere).
#include "game/PlayerUnits.h"
#include "platform/core/Component.h"
#include "platform/text/ShownNumber.h"

namespace sh {

class HudOrientation;
class ShipMMG;
class Text;

class DepthGauge : public Component {
 public:
  ShipMMG* ship = nullptr;
  Text* label = nullptr;
  float margin = 2.0f;  // player-frame metres of clearance below which the gauge is red
  // On a phone held upright the helm leaves no room for it in good water:
  // there it shows only below this clearance (player-frame metres) or aground.
  const HudOrientation* orientation = nullptr;
  float compactPortraitBelow = 3.0f;
  Color normal{1.0f, 1.0f, 1.0f, 1.0f};
  Color warning{1.0f, 0.2f, 0.15f, 1.0f};

  static constexpr float kPlayerMetresPerSceneMetre = units::kMetresPerSceneUnit;

  void lateUpdate() override;

 private:
  ShownNumber depth_, clearance_, squat_;
  bool shownAground_ = false;
};

}  // namespace sh
