// The see-through batches of the renderer: ribbons for line and trail
// renderers, camera-facing particle quads, sprites and development lines.
#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/render/DebugDraw.h"
#include "platform/render/Renderer.h"
#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"

namespace sh {

namespace {
using V = Renderer::StripVertex;

void pushQuad(std::vector<V>& out, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
              const Color& ca, const Color& cb) {
  // a, b on one end (colour ca), d, c on the other (colour cb).
  out.push_back({a, ca, {0, 0}});
  out.push_back({b, ca, {1, 0}});
  out.push_back({c, cb, {1, 1}});
  out.push_back({a, ca, {0, 0}});
  out.push_back({c, cb, {1, 1}});
  out.push_back({d, cb, {0, 1}});
}

// A ribbon of `width` through the points that turns its flat side to the
// camera, or (flat) lies in the horizontal plane.
template <class PointAt, class ColorAt>
void ribbon(std::vector<V>& out, size_t n, PointAt point, ColorAt color, float width,
            const Vec3& cam, bool flat = false) {
  if (n < 2) return;
  auto side = [&](size_t i) {
    const Vec3 t = point(std::min(i + 1, n - 1)) - point(i == 0 ? 0 : i - 1);
    Vec3 s = glm::cross(t, flat ? Vec3(0.0f, 1.0f, 0.0f) : cam - point(i));
    const float len = glm::length(s);
    return len > 1e-6f ? s * (0.5f * width / len) : Vec3(0);
  };
  Vec3 s0 = side(0);
  for (size_t i = 0; i + 1 < n; ++i) {
    const Vec3 s1 = side(i + 1);
    const Vec3 p0 = point(i), p1 = point(i + 1);
    pushQuad(out, p0 - s0, p0 + s0, p1 + s1, p1 - s1, color(i), color(i + 1));
    s0 = s1;
  }
}
}  // namespace

void Renderer::drawStrips(Scene& scene, const Frame& f) {
  lines_.clear();
  particles_.clear();
  foamRibbons_.clear();
  foamPatches_.clear();
  debug_.clear();

  for (LineRenderer* lr : scene.findAll<LineRenderer>()) {
    if (!lr->enabled()) continue;
    Color c = lr->color;
    if (lr->material) c.a *= lr->material->getFloat("_Alpha", 1.0f);
    const auto& p = lr->positions;
    ribbon(
        lines_, p.size(), [&](size_t i) { return p[i]; }, [&](size_t) { return c; }, lr->width,
        f.camPos);
  }
  const double now = scene.time().time();
  for (TrailRenderer* tr : scene.findAll<TrailRenderer>()) {
    if (!tr->enabled()) continue;
    const auto& p = tr->points;
    // The trail fades out toward its oldest points; foam on the water also
    // spreads to twice its width as it ages.
    auto fade = [&](size_t i) {
      return std::clamp(static_cast<float>(now - p[i].born) / std::max(tr->time, 1e-3f), 0.0f,
                        1.0f);
    };
    auto color = [&](size_t i) { return Color(Vec3(tr->color), tr->color.a * (1.0f - fade(i))); };
    if (tr->onWater) {
      ribbon(
          foamRibbons_, p.size(), [&](size_t i) { return p[i].position; }, color, tr->width,
          f.camPos, true);
    } else {
      ribbon(
          lines_, p.size(), [&](size_t i) { return p[i].position; }, color, tr->width, f.camPos);
    }
  }
  drawBatch(f, lines_, GL_TRIANGLES, 0, nullptr);
  drawBatch(f, foamRibbons_, GL_TRIANGLES, 3, nullptr);

  for (ParticleEmitter* pe : scene.findAll<ParticleEmitter>()) {
    if (!pe->enabled() || !pe->rendererEnabled || (pe->seaEffect && !f.waterEffects)) continue;
    const float alpha = pe->material ? pe->material->getFloat("_Alpha", 1.0f) : 1.0f;
    const float h = 0.5f * pe->startSize;
    for (const auto& p : pe->particles) {
      const float life = std::clamp(p.age / std::max(p.lifetime, 1e-3f), 0.0f, 1.0f);
      // Foam spreads as it ages and fades out.
      const float s = h * (1.0f + 1.5f * life);
      // Sea foam lies on the water (east and north), anything else faces the camera.
      const Vec3 r = pe->seaEffect ? Vec3(s, 0.0f, 0.0f) : f.camRight * s;
      const Vec3 u = pe->seaEffect ? Vec3(0.0f, 0.0f, s) : f.camUp * s;
      const Color c(Vec3(pe->startColor), pe->startColor.a * alpha * (1.0f - life));
      pushQuad(pe->seaEffect ? foamPatches_ : particles_, p.position - r - u, p.position + r - u,
               p.position + r + u, p.position - r + u, c, c);
    }
  }
  drawBatch(f, particles_, GL_TRIANGLES, 1, nullptr);
  drawBatch(f, foamPatches_, GL_TRIANGLES, 4, nullptr);

  for (Sprite* sp : scene.findAll<Sprite>()) {
    if (!sp->enabled()) continue;
    const Node& n = sp->node();
    const Vec3 c = n.position();
    Vec3 r, u;
    if (sp->billboard) {
      r = f.camRight;
      u = f.camUp;
    } else {
      const glm::mat4& m = n.localToWorld();
      r = Vec3(m[0]);
      u = Vec3(m[1]);
    }
    r *= 0.5f * sp->size.x;
    u *= 0.5f * sp->size.y;
    sprite_.clear();
    pushQuad(sprite_, c - r - u, c + r - u, c + r + u, c - r + u, sp->color, sp->color);
    drawBatch(f, sprite_, GL_TRIANGLES, sp->texture ? 2 : 0, sp->texture.get());
  }

  for (const DebugLine& l : debugLines()) {
    debug_.push_back({l.a, l.color, {0, 0}});
    debug_.push_back({l.b, l.color, {0, 0}});
  }
}

}  // namespace sh
