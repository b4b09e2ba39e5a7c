#include "camera/FirstPersonStep.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"

namespace sh {
namespace {

void stepInput(const Input& in, bool touchMode, const FirstPersonFields& f,
               const FirstPersonGains& g) {
  if (!touchMode) {
    // Re-read every frame: a still wheel leaves no travel behind.
    f.afstvooruit = in.getAxis("Mouse ScrollWheel") * f.zoomRate * g.wheel;
    return;
  }
  if (in.touchCount() != 2) return;  // the travel keeps its value
  const Touch& a = in.touch(0);
  const Touch& b = in.touch(1);
  const float p = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  const float c = glm::distance(a.position, b.position);
  // Positive when the fingers close: the camera moves forward.
  f.afstvooruit = (p - c) * f.zoomRate * g.pinch;
}

void lookInput(const Input& in, bool touchMode, const Node& cam, const FirstPersonFields& f) {
  if (touchMode) {
    if (in.touchCount() != 1) return;
    const Touch& t = in.touch(0);
    if (t.deltaPosition == Vec2(0.0f) || in.overUi(t.position)) return;
    // No pitch limit: a long enough drag turns the view over the top.
    f.xDeg += t.deltaPosition.x * f.xSpeed * 0.02f;
    f.yDeg -= t.deltaPosition.y * f.ySpeed * 0.02f;
    return;
  }
  if (!in.leftHeldThisFrame() || in.overUi(in.mousePosition())) return;
  const Vec3 e = cam.localEulerAngles();
  f.xDeg = e.y;
  f.yDeg = e.x;
  const Vec2 m = in.mouseDrag();  // the drag, however its events fell into frames
  f.xDeg += m.x * f.xSpeed * 0.2f;
  f.yDeg -= m.y * f.ySpeed * 0.2f;
}

}  // namespace

FirstPersonMove firstPersonFrame(Scene& scene, Node& cam, const FirstPersonFields& f,
                                 const FirstPersonGains& g) {
  const Input& in = scene.input();
  const bool touchMode = in.touchMode();
  stepInput(in, touchMode, f, g);
  lookInput(in, touchMode, cam, f);

  const Vec3 c = cam.position();
  f.position = c + f.afstvooruit * scene.time().unscaledDeltaTime() * cam.forward();
  f.position.y = std::clamp(f.position.y, kFirstPersonMinHeight, kFirstPersonMaxHeight);

  const Vec3 path = f.position - c;
  const float len = glm::length(path);
  FirstPersonMove result = FirstPersonMove::Moved;
  if (len > 0.0f && scene.physics().raycast(c, path, len, f.layerMask, nullptr)) {
    result = FirstPersonMove::Blocked;
  } else if (g.sphereRadius > 0.0f &&
             glm::distance(f.position, cam.root()->position()) >= g.sphereRadius) {
    result = FirstPersonMove::OutsideSphere;
  } else {
    cam.setPosition(f.position);
  }
  cam.setLocalRotation(quatFromEuler(Vec3(f.yDeg, f.xDeg, 0.0f)));
  f.afstvooruit = 0.0f;
  return result;
}

}  // namespace sh
