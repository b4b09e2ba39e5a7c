#pragma once
// The "ON BOARD" camera: the main camera rides on the player ship (cameramode
// attaches it at the bridge). One finger or the left mouse button looks
// around; the wheel or a pinch steps along the line of sight, but only within
// a sphere of the ship's `scale` × 20 around the ship's root node, and never
// through scenery on the "Default" layer (FirstPersonStep has the frame).
//
// The look angles are relative to the ship and persist while the component is
// disabled, so the view comes back looking where it looked last time.
#include <cstdint>

#include "platform/core/Component.h"

namespace sh {

class ShipMMG;

class onboard : public Component {
 public:
  float xDeg = 0.0f;  // look yaw relative to the ship, degrees
  float yDeg = 0.0f;  // look pitch relative to the ship, degrees, positive looks down

  void start() override;
  void lateUpdate() override;

  float afstvooruitValue() const { return afstvooruit; }
  // The radius a step must stay within, from the player ship's scale.
  float sphereRadius() const;

 private:
  float xSpeed = 8.0f;
  float ySpeed = 8.0f;
  float zoomRate = 15.0f;
  float afstvooruit = 0.0f;
  Vec3 position{0.0f};
  uint32_t layer_mask = 0;
  // The player ship's controller, whose scale sizes the sphere. The camera
  // layer sits below the game manager, so it finds the controller itself: the
  // first player ShipMMG in the scene.
  ShipMMG* smmg = nullptr;
};

}  // namespace sh
