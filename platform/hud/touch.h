#pragma once
// The scene pick: a new touch, or a press of the primary mouse button
// (except on a phone or tablet without a mouse), that is not over a HUD
// control casts a ray from the main camera through the screen point against
// every layer but "Ignore Raycast". Every hit counts in `tel` and is
// announced with the node hit; the listener decides what the node means (the
// game toggles the lock gate whose control kiosk it is). The HUD's own
// pointer handling (HudInput) has the press first. One press is one pick
// however long it is held, so a click that lasts a little cannot open a gate
// and close it again.
//
// With a mouse, the node under the pointer is `hovered` each frame (null over
// the HUD or the open sky), for a highlight.
#include "platform/core/Component.h"
#include "platform/ui/Event.h"

namespace sh {

class touch : public Component {
 public:
  int tel = 0;
  Event<Node&> picked;
  Node* hovered() const { return hovered_; }

  void update() override;

 private:
  Node* hovered_ = nullptr;
};

}  // namespace sh
