#pragma once
// The orbit ("FOLLOW") camera: keeps the main camera on a sphere around
// `target`. One finger (or the left mouse button) turns it, a two-finger pinch
// (or the mouse wheel) zooms; turning and zooming are smoothed by a fixed
// fraction per frame, the pitch and distance are clamped, and a ray along the
// camera's path this frame keeps it out of scenery on the "Default" layer.
//
// Runs only while the camera node has no parent (the on-board view parents it
// to the ship); it then reads and writes the camera node's own world pose.
#include <cstdint>

#include "platform/core/Component.h"

namespace sh {

class orbittarget : public Component {
 public:
  Node* target = nullptr;
  float xDeg = 25.0f;  // yaw about world up, degrees, accumulates
  float yDeg = 11.0f;  // pitch, degrees, positive looks down from above
  float desiredDistance = 0.0f;
  float currentDistance = 0.0f;
  float minDistance = 10.0f;
  float zoomDampening = 6.0f;
  bool change = false;
  Quat desiredRotation{1, 0, 0, 0};
  Quat rotation{1, 0, 0, 0};

  void onEnable() override;
  void start() override;
  void lateUpdate() override;

  // Folds an angle once into (-360, 360] and clamps it to [min, max].
  static float ClampAngle(float angle, float min, float max);

  // Read-only views of the private fields, for tests and the developer overlay.
  float maxDistanceValue() const { return maxDistance; }
  const Quat& currentRotationValue() const { return currentRotation; }
  // How many smoothing passes have run (tests check when the pass runs).
  long smoothingPasses() const { return smoothingPasses_; }

 private:
  void zoomInput(bool touchMode);
  void orbitInput(bool touchMode);
  bool needsSmoothing() const;
  void smooth();
  void place();

  float maxDistance = 120.0f;
  float xSpeed = 8.0f;
  float ySpeed = 8.0f;
  int yMinLimit = -90;
  int yMaxLimit = 90;
  float zoomRate = 15.0f;
  Quat currentRotation{1, 0, 0, 0};
  Vec3 position{0.0f};
  uint32_t layer_mask = 0;
  long smoothingPasses_ = 0;
};

}  // namespace sh
