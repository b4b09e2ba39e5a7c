#pragma once
// The ray from a camera through a screen point, as the renderer projects:
// the camera node's forward is the view direction, the Camera's fieldOfView
// is vertical, and screen points are pixels from the bottom left, y up.
#include "platform/core/Node.h"

namespace sh {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

// A camera node without a Camera component uses the default field of view.
Ray screenPointToRay(const Node& camera, Vec2 screenPoint, Vec2 screenSize);

// Where a world point lands on the screen (pixels, y up); false behind the camera.
bool worldToScreenPoint(const Node& camera, const Vec3& world, Vec2 screenSize, Vec2& out);

}  // namespace sh
