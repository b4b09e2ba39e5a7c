#pragma once
// The scene pick: each frame a new touch, or a held primary mouse button
// (except on a phone or tablet without a mouse), that is not over a HUD
// control casts a ray from the main camera through the screen point against
// every layer but "Ignore Raycast". Every hit counts in `tel` and is
// announced with the node hit; the game manager listens and toggles the gate
// whose control object it is ("linksonder", "rechtsonder", "linksboven",
// "rechtsboven"). A held button therefore toggles again as soon as the gate
// will take it (after 0.1 s).
#include "platform/core/Component.h"
#include "platform/ui/Event.h"

namespace sh {

class touch : public Component {
 public:
  int tel = 0;
  Event<Node&> picked;

  void update() override;
};

}  // namespace sh
