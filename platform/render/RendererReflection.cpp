// The renderer's planar reflection pass: the opaque meshes near the camera
// mirrored in the sea's plane, drawn into a smaller image for the water.
#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Renderer.h"
#include "platform/render/Renderers.h"
#include "platform/render/Terrain.h"

namespace sh {

namespace {
// True when some view ray inside the frustum points below the horizontal.
// The frustum's rays form a cone spanned by its four corner rays; a ray's
// elevation along a great-circle arc shorter than a half turn is a piece of
// one sine, so if no corner points down, no ray between them does either.
bool looksBelowHorizon(const Vec3& forward, const Vec3& right, const Vec3& up, float tanHalfFov,
                       float aspect) {
  const Vec3 x = right * (tanHalfFov * aspect), y = up * tanHalfFov;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      if ((forward + sx * x + sy * y).y < 0.0f) return true;
  return false;
}
}  // namespace

bool Renderer::drawReflection(
    Frame& f, const std::vector<std::pair<const MeshRenderer*, const Material*>>& opaque,
    float waterY, float reach, int divisor, Vec2 size) {
  f.mirror = false;
  // Under the surface, or with no water in view, nobody would see it.
  if (f.camPos.y <= waterY) return false;
  if (!looksBelowHorizon(f.camForward, f.camRight, f.camUp, f.tanHalfFov, f.aspect)) return false;
  if (!reflection_.begin(static_cast<int>(size.x), static_cast<int>(size.y), divisor)) return false;
  const glm::mat4 mirror = glm::translate(glm::mat4(1.0f), Vec3(0, waterY, 0)) *
                           glm::scale(glm::mat4(1.0f), Vec3(1, -1, 1)) *
                           glm::translate(glm::mat4(1.0f), Vec3(0, -waterY, 0));
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  for (auto& [r, m] : opaque) {
    if (r->node().getComponent<Terrain>()) continue;  // hills are too far to show
    if (glm::length(r->node().position() - f.camPos) > reach) continue;
    drawMesh(f, *r, *m, &mirror, waterY);
  }
  reflection_.end();
  f.mirror = true;
  f.invScreen = Vec2(1.0f / std::max(1.0f, size.x), 1.0f / std::max(1.0f, size.y));
  return true;
}

}  // namespace sh
