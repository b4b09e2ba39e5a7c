#pragma once
// Moves HUD panels between a landscape and a portrait place, checked every
// frame from the screen's orientation, so the helm stays on screen and
// uncovered whichever way the device is held. Each entry gives a widget its
// anchors and pivot (the same in both orientations) and one anchored position
// per orientation.
#include <vector>

#include "platform/core/Component.h"

namespace sh {

class Widget;

class HudOrientation : public Component {
 public:
  struct Place {
    Widget* widget = nullptr;
    Vec2 anchor{0.0f};  // anchorMin = anchorMax
    Vec2 pivot{0.0f};
    Vec2 landscape{0.0f};
    Vec2 portrait{0.0f};
    // Sizes per orientation; a zero size leaves the widget's size alone.
    Vec2 landscapeSize{0.0f};
    Vec2 portraitSize{0.0f};
  };
  std::vector<Place> places;

  void update() override;
  // Applies the places for an orientation at once (also used at build time).
  void apply(bool portrait);
};

}  // namespace sh
