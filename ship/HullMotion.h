#pragma once
// What a ship in contact reads of the other hull: its motion through the
// water, the velocity that hull's rigid body is handed on a contact (scene
// units per second, in the scene frame). The non-player ships carry it
// (world/ShipMMG-NPC), so the controllers here find the other ship of a
// contact by this face alone.
#include "platform/core/Math.h"

namespace sh {

class HullMotion {
 public:
  virtual Vec3 motionThroughWater() const = 0;

 protected:
  ~HullMotion() = default;
};

}  // namespace sh
