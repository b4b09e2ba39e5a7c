#pragma once
// The scene pick: each frame a new touch, or a held primary mouse button
// (except on a phone or tablet without a mouse), that is not over a HUD
// control casts a ray from the main camera through the screen point against
// every layer but "Ignore Raycast". Every hit counts in `tel`; a hit on a lock
// gate's control object ("linksonder", "rechtsonder", "linksboven",
// "rechtsboven") calls the game manager's toggle for that gate. A held button
// therefore toggles again as soon as the gate will take it (after 0.1 s).
#include "platform/core/Component.h"

namespace sh {

class gamemanager;

class touch : public Component {
 public:
  int tel = 0;

  void start() override;
  void update() override;

 private:
  gamemanager* gm = nullptr;
};

}  // namespace sh
