#pragma once
// Keeps its node at the mean position of a few ships plus a fixed offset, at
// sea level, so an orbit camera aimed at the node keeps the whole fleet in
// view as it sails (the offset moves the fleet aside on screen, clear of a
// HUD panel).
// Runs in update, before the cameras' lateUpdate.
#include <vector>

#include "platform/core/Component.h"

namespace sh {

class FleetCentre : public Component {
 public:
  std::vector<Node*> ships;  // set by the scene; the list is not changed afterwards
  Vec3 offset{0.0f};         // scene metres, added to the mean
  void start() override { update(); }
  void update() override;
};

}  // namespace sh
