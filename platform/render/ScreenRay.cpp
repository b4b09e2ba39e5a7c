#include "platform/render/ScreenRay.h"

#include <cmath>

#include "platform/render/Renderers.h"

namespace sh {

namespace {
float tanHalfFov(const Node& camera) {
  const Camera* c = camera.getComponent<Camera>();
  return std::tan(0.5f * (c ? c->fieldOfView : Camera().fieldOfView) * kDeg2Rad);
}
}  // namespace

Ray screenPointToRay(const Node& camera, Vec2 p, Vec2 size) {
  const float t = tanHalfFov(camera);
  const float aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
  const float nx = size.x > 0.0f ? 2.0f * p.x / size.x - 1.0f : 0.0f;
  const float ny = size.y > 0.0f ? 2.0f * p.y / size.y - 1.0f : 0.0f;
  const Quat q = camera.rotation();
  Ray r;
  r.origin = camera.position();
  r.direction = glm::normalize(q * Vec3(nx * t * aspect, ny * t, 1.0f));
  return r;
}

bool worldToScreenPoint(const Node& camera, const Vec3& world, Vec2 size, Vec2& out) {
  const Vec3 v = glm::inverse(camera.rotation()) * (world - camera.position());
  if (v.z <= 1e-4f) return false;
  const float t = tanHalfFov(camera);
  const float aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
  out = Vec2((v.x / (v.z * t * aspect) + 1.0f) * 0.5f * size.x,
             (v.y / (v.z * t) + 1.0f) * 0.5f * size.y);
  return true;
}

}  // namespace sh
