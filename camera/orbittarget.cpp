#include "camera/orbittarget.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"

namespace sh {
namespace {

// Normalised linear interpolation along the shorter arc.
Quat nlerp(const Quat& a, const Quat& b, float t) {
  Quat bb = glm::dot(a, b) < 0.0f ? -b : b;
  Quat q(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
         a.z + (bb.z - a.z) * t);
  const float len = std::sqrt(glm::dot(q, q));
  return len > 0.0f ? Quat(q.w / len, q.x / len, q.y / len, q.z / len) : a;
}

}  // namespace

float orbittarget::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  if (angle < min) return min;
  if (angle > max) return max;
  return angle;
}

void orbittarget::onEnable() {
  // Only the distance is re-measured: the remembered angles and desired
  // distance swing the camera back onto its orbit over the next passes.
  if (target) currentDistance = glm::distance(node().position(), target->position());
}

void orbittarget::start() {
  if (target) currentDistance = glm::distance(node().position(), target->position());
  rotation = currentRotation = desiredRotation = node().rotation();
  layer_mask = layers::mask({"Default"});
  change = true;
}

void orbittarget::zoomInput(bool touchMode) {
  Input& in = scene().input();
  if (touchMode) {
    if (in.touchCount() != 2) return;
    const Touch& a = in.touch(0);
    const Touch& b = in.touch(1);
    const float p = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float c = glm::distance(a.position, b.position);
    const float d = p - c;  // positive when the fingers close: the camera backs off
    const float s = d > 0.0f ? desiredDistance : desiredDistance / 1.3f;
    desiredDistance += std::fabs(s) * d * 0.1f * zoomRate * 0.0025f;
    change = true;
    return;
  }
  const float w = in.getAxis("Mouse ScrollWheel");
  desiredDistance += w * -0.1f * zoomRate * std::fabs(desiredDistance);
  if (w != 0.0f) change = true;
}

void orbittarget::orbitInput(bool touchMode) {
  Input& in = scene().input();
  if (touchMode) {
    if (in.touchCount() != 1) return;
    const Touch& t = in.touch(0);
    // Moved this frame, whatever its phase: a finger that went down or lifted
    // within the frame of its movement turns the camera as far as any other.
    if (t.deltaPosition == Vec2(0.0f) || in.overUi(t.position)) return;
    xDeg += t.deltaPosition.x * xSpeed * 0.02f;
    yDeg = ClampAngle(yDeg - t.deltaPosition.y * ySpeed * 0.02f, static_cast<float>(yMinLimit),
                      static_cast<float>(yMaxLimit));
    change = true;
    return;
  }
  // The drag itself, not the button's state at the end of the frame: the
  // same drag turns the camera by the same angle however its events arrive.
  if (!in.leftHeldThisFrame() || in.overUi(in.mousePosition())) return;
  const Vec2 m = in.mouseDrag();
  xDeg += m.x * xSpeed * 0.2f;
  yDeg = ClampAngle(yDeg - m.y * ySpeed * 0.2f, static_cast<float>(yMinLimit),
                    static_cast<float>(yMaxLimit));
  change = true;
}

bool orbittarget::needsSmoothing() const {
  if (change || currentDistance != desiredDistance) return true;
  return glm::dot(currentRotation, desiredRotation) <= 0.999999f;
}

void orbittarget::smooth() {
  ++smoothingPasses_;
  const float t = std::clamp(zoomDampening * 0.1f, 0.0f, 1.0f);
  // Yaw about world up, then pitch about the camera's own horizontal axis.
  desiredRotation = quatFromEuler(Vec3(yDeg, xDeg, 0.0f));
  currentRotation = node().rotation();
  rotation = nlerp(currentRotation, desiredRotation, t);
  node().setRotation(rotation);
  if (desiredDistance < minDistance)
    desiredDistance = minDistance;
  else if (desiredDistance > maxDistance)
    desiredDistance = maxDistance;
  currentDistance += (desiredDistance - currentDistance) * t;
}

void orbittarget::place() {
  position = target->position() - (rotation * Vec3(0, 0, 1)) * currentDistance;
  const Vec3 c = node().position();
  const Vec3 path = position - c;
  const float len = glm::length(path);
  RayHit hit;
  if (len > 0.0f && scene().physics().raycast(c, path, len, layer_mask, &hit)) {
    const Vec3 h = hit.point;
    const Vec3 d = glm::length(h - c) <= 0.00001f ? Vec3(0.0f) : glm::normalize(h - c);
    position = h - 0.1f * d + 0.1f * node().up();
    node().setPosition(position);
    node().lookAt(target->position());
    desiredRotation = currentRotation = node().rotation();
    currentDistance = desiredDistance = glm::distance(node().position(), target->position());
    const Vec3 e = node().eulerAngles();
    xDeg = e.y;
    yDeg = e.x;
    if (yDeg > 90.0f) yDeg -= 360.0f;
    if (yDeg < -90.0f) yDeg += 360.0f;
  } else {
    node().setPosition(position);
  }
}

void orbittarget::lateUpdate() {
  if (node().parent() != nullptr || target == nullptr) return;
  const bool touchMode = scene().input().touchMode();
  zoomInput(touchMode);
  orbitInput(touchMode);
  if (needsSmoothing()) smooth();
  place();
  change = false;
}

}  // namespace sh
