#include "world/touch.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ScreenRay.h"

namespace sh {

namespace {
// "Unlimited": far beyond the camera's far clip, short enough for float precision.
constexpr float kUnlimited = 1.0e5f;
}  // namespace

void touch::update() {
  const Input& in = scene().input();
  Vec2 point;
  if (in.touchCount() > 0 && in.touch(0).phase == TouchPhase::Began &&
      !in.overUi(in.touch(0).position)) {
    point = in.touch(0).position;
  } else if (in.mouseButton(0) && !in.overUi(in.mousePosition()) && !in.touchMode()) {
    point = in.touchCount() > 0 ? in.touch(0).position : in.mousePosition();
  } else {
    return;
  }
  Node* cam = scene().mainCamera();
  if (!cam) return;
  const Ray ray = screenPointToRay(*cam, point, in.screenSize());
  RayHit hit;
  if (!scene().physics().raycast(ray.origin, ray.direction, kUnlimited, layers::kRaycastDefault,
                                 &hit))
    return;
  ++tel;
  if (hit.node) picked.invoke(*hit.node);
}

}  // namespace sh
