#pragma once
// The "FREELOOK" camera: the detached main camera flies freely. The same look
// and step controls as the on-board view (FirstPersonStep), with steps five
// times (wheel) and four times (pinch) larger and no sphere around the ship;
// the height stays in [-20, 50] and scenery on the "Default" layer stops a step.
//
// cameramode writes xDeg and yDeg on entry, so the view continues exactly
// where the on-board view looked.
#include <cstdint>

#include "platform/core/Component.h"

namespace sh {

class freelook : public Component {
 public:
  float xDeg = 25.0f;  // world yaw, degrees
  float yDeg = 11.0f;  // world pitch, degrees, positive looks down

  void start() override;
  void lateUpdate() override;

  float afstvooruitValue() const { return afstvooruit; }

 private:
  float xSpeed = 8.0f;
  float ySpeed = 8.0f;
  float zoomRate = 15.0f;
  float afstvooruit = 0.0f;
  Vec3 position{0.0f};
  uint32_t layer_mask = 0;
};

}  // namespace sh
