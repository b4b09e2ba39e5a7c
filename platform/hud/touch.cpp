#include "platform/hud/touch.h"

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

namespace {
// Whether the ray through a screen point hits anything, and what node.
bool castAt(Scene& scene, Vec2 point, Node*& node) {
  node = nullptr;
  Node* cam = scene.mainCamera();
  if (!cam) return false;
  const Ray ray = screenPointToRay(*cam, point, scene.input().screenSize());
  RayHit hit;
  if (!scene.physics().raycast(ray.origin, ray.direction, kUnlimited, layers::kRaycastDefault,
                               &hit))
    return false;
  node = hit.node;
  return true;
}
}  // namespace

void touch::update() {
  const Input& in = scene().input();
  const bool mouse = in.mousePresent() && !in.touchMode() && in.touchCount() == 0;
  hovered_ = nullptr;
  if (mouse && !in.overUi(in.mousePosition())) castAt(scene(), in.mousePosition(), hovered_);
  Vec2 point;
  if (in.touchCount() > 0 && in.touch(0).phase == TouchPhase::Began &&
      !in.overUi(in.touch(0).position)) {
    point = in.touch(0).position;
  } else if (in.mouseButtonDown(0) && !in.overUi(in.mousePosition()) && !in.touchMode()) {
    point = in.touchCount() > 0 ? in.touch(0).position : in.mousePosition();
  } else {
    return;
  }
  Node* n = nullptr;
  if (!castAt(scene(), point, n)) return;
  ++tel;
  if (n) picked.invoke(*n);
}

}  // namespace sh
