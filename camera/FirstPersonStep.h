#pragma once
// The frame shared by the two first-person cameras (onboard, freelook): a
// step along the line of sight from the wheel or a pinch, the look turned by
// one finger or the left mouse button, a ray that keeps the step out of
// scenery, and a height kept in [-20, 50] world units.
//
// Steps are scaled by the real frame time, so pausing or accelerating the
// simulation does not change how far a step carries the camera. When the ray
// hits, the step is dropped (the pending travel cleared) but the look still
// turns that frame; the camera never jumps toward the obstacle.
#include <cstdint>

#include "platform/core/Math.h"

namespace sh {

class Node;
class Scene;

struct FirstPersonFields {
  float& xDeg;         // yaw relative to the camera's parent, degrees
  float& yDeg;         // pitch relative to the parent, degrees, positive looks down
  float& afstvooruit;  // pending travel along the line of sight, units per second
  Vec3& position;      // target of this frame's move
  float xSpeed, ySpeed, zoomRate;
  uint32_t layerMask;
};

struct FirstPersonGains {
  float wheel;  // afstvooruit per unit of the wheel axis, times zoomRate
  float pinch;  // afstvooruit per pixel the fingers close, times zoomRate
  // A move that would end this far or farther from the root of the camera's
  // hierarchy is dropped; 0 or less: no limit.
  float sphereRadius;
};

// What the frame did with the planned move.
enum class FirstPersonMove { Moved, Blocked, OutsideSphere };

// Runs one frame on the camera node `cam`. Call once per frame while the
// camera is enabled.
FirstPersonMove firstPersonFrame(Scene& scene, Node& cam, const FirstPersonFields& f,
                                 const FirstPersonGains& g);

// Lowest and highest world height a step may take the camera to.
constexpr float kFirstPersonMinHeight = -20.0f;
constexpr float kFirstPersonMaxHeight = 50.0f;

}  // namespace sh
