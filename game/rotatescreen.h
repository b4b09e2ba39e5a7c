#pragma once
// Fits two HUD elements to the screen's orientation, checked every frame: the
// read-out label `datatext` (its scale on both axes and its offset from its
// anchor) and the camera-mode button (its uniform scale).
//   portrait:         label 0.4 at (-100, -85), button 1
//   landscape/other:  label 0.8 at (-150, -100), button 2
// A square screen counts as landscape.
#include "platform/core/Component.h"

namespace sh {

class Text;
class Button;

class rotatescreen : public Component {
 public:
  Text* datatext = nullptr;
  Button* cameramode = nullptr;

  void update() override;
  // The layout of one orientation, applied at once (also used at build time).
  void apply(bool portrait);
};

}  // namespace sh
