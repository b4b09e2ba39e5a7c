#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace sh {

void Mesh::bounds(Vec3& center, float& radius) const {
  if (positions.empty()) {
    center = Vec3(0);
    radius = 0.0f;
    return;
  }
  Vec3 lo = positions[0], hi = positions[0];
  for (const Vec3& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  center = 0.5f * (lo + hi);
  radius = 0.0f;
  for (const Vec3& p : positions) radius = std::max(radius, glm::length(p - center));
}

void MeshBuilder::pop() {
  if (stack_.empty()) return;
  xf_ = stack_.back();
  stack_.pop_back();
}

void MeshBuilder::translate(const Vec3& t) {
  xf_ = glm::translate(xf_, t);
}
void MeshBuilder::rotate(const Quat& q) {
  xf_ = xf_ * glm::mat4_cast(q);
}

uint32_t MeshBuilder::vertex(const Vec3& p, const Vec3& n, const Color& c, const Vec2& uv) {
  const Vec4 wp = xf_ * Vec4(p, 1.0f);
  Vec3 wn = glm::mat3(glm::transpose(glm::inverse(glm::mat3(xf_)))) * n;
  const float len = glm::length(wn);
  wn = len > 1e-8f ? wn / len : Vec3(0, 1, 0);
  mesh_.positions.push_back(Vec3(wp));
  mesh_.normals.push_back(wn);
  mesh_.colors.push_back(c);
  mesh_.uvs.push_back(uv);
  return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                       const Color& color) {
  Vec3 n = glm::cross(b - a, d - a);
  if (glm::length(n) < 1e-12f) n = glm::cross(c - b, d - b);
  const uint32_t i0 = vertex(a, n, color, {0, 0});
  const uint32_t i1 = vertex(b, n, color, {1, 0});
  const uint32_t i2 = vertex(c, n, color, {1, 1});
  const uint32_t i3 = vertex(d, n, color, {0, 1});
  tri(i0, i1, i2);
  tri(i0, i2, i3);
}

void MeshBuilder::box(const Vec3& c, const Vec3& s, const Color& color) {
  taperedBox(c, s, Vec2(s.x, s.z), color);
}

void MeshBuilder::taperedBox(const Vec3& c, const Vec3& s, const Vec2& top, const Color& color) {
  const Vec3 h = 0.5f * s;
  const float tx = 0.5f * top.x, tz = 0.5f * top.y;
  // Bottom corners b*, top corners t*, going round: (-x,-z) (+x,-z) (+x,+z) (-x,+z).
  const Vec3 b0 = c + Vec3(-h.x, -h.y, -h.z), b1 = c + Vec3(h.x, -h.y, -h.z);
  const Vec3 b2 = c + Vec3(h.x, -h.y, h.z), b3 = c + Vec3(-h.x, -h.y, h.z);
  const Vec3 t0 = c + Vec3(-tx, h.y, -tz), t1 = c + Vec3(tx, h.y, -tz);
  const Vec3 t2 = c + Vec3(tx, h.y, tz), t3 = c + Vec3(-tx, h.y, tz);
  quad(b0, b1, t1, t0, color);
  quad(b1, b2, t2, t1, color);
  quad(b2, b3, t3, t2, color);
  quad(b3, b0, t0, t3, color);
  quad(t0, t1, t2, t3, color);
  quad(b3, b2, b1, b0, color);
}

void MeshBuilder::cone(const Vec3& a, const Vec3& b, float ra, float rb, const Color& color,
                       int segments) {
  const Vec3 axis = b - a;
  const float len = glm::length(axis);
  if (len < 1e-6f) return;
  const Vec3 w = axis / len;
  const Vec3 helper = std::fabs(w.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  const Vec3 u = glm::normalize(glm::cross(helper, w));
  const Vec3 v = glm::cross(w, u);
  const float slope = (ra - rb) / len;  // tilts the side normals of a cone
  const uint32_t base = static_cast<uint32_t>(mesh_.positions.size());
  for (int i = 0; i <= segments; ++i) {
    const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const Vec3 dir = std::cos(t) * u + std::sin(t) * v;
    const Vec3 n = dir + slope * w;
    vertex(a + ra * dir, n, color);
    vertex(b + rb * dir, n, color);
  }
  for (int i = 0; i < segments; ++i) {
    const uint32_t k = base + 2 * i;
    tri(k, k + 2, k + 3);
    tri(k, k + 3, k + 1);
  }
  auto cap = [&](const Vec3& centre, float r, const Vec3& n) {
    if (r <= 0.0f) return;
    const uint32_t mid = vertex(centre, n, color);
    for (int i = 0; i < segments; ++i) {
      const float t0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
      const float t1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
      const uint32_t p0 = vertex(centre + r * (std::cos(t0) * u + std::sin(t0) * v), n, color);
      const uint32_t p1 = vertex(centre + r * (std::cos(t1) * u + std::sin(t1) * v), n, color);
      tri(mid, p0, p1);
    }
  };
  cap(a, ra, -w);
  cap(b, rb, w);
}

void MeshBuilder::cylinder(const Vec3& a, const Vec3& b, float r, const Color& color,
                           int segments) {
  cone(a, b, r, r, color, segments);
}

void MeshBuilder::sphere(const Vec3& c, float r, const Color& color, int rings, int segments) {
  const uint32_t base = static_cast<uint32_t>(mesh_.positions.size());
  for (int i = 0; i <= rings; ++i) {
    const float phi = kPi * static_cast<float>(i) / static_cast<float>(rings);
    for (int j = 0; j <= segments; ++j) {
      const float th = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
      const Vec3 n(std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th));
      vertex(c + r * n, n, color);
    }
  }
  const uint32_t row = static_cast<uint32_t>(segments + 1);
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segments; ++j) {
      const uint32_t k = base + i * row + j;
      tri(k, k + row, k + row + 1);
      tri(k, k + row + 1, k + 1);
    }
}

void MeshBuilder::planeGrid(float sx, float sz, int cx, int cz, const Color& color) {
  const uint32_t base = static_cast<uint32_t>(mesh_.positions.size());
  for (int i = 0; i <= cz; ++i)
    for (int j = 0; j <= cx; ++j) {
      const float u = static_cast<float>(j) / static_cast<float>(cx);
      const float v = static_cast<float>(i) / static_cast<float>(cz);
      vertex(Vec3((u - 0.5f) * sx, 0.0f, (v - 0.5f) * sz), Vec3(0, 1, 0), color, Vec2(u, v));
    }
  const uint32_t row = static_cast<uint32_t>(cx + 1);
  for (int i = 0; i < cz; ++i)
    for (int j = 0; j < cx; ++j) {
      const uint32_t k = base + i * row + j;
      tri(k, k + row, k + row + 1);
      tri(k, k + row + 1, k + 1);
    }
}

void MeshBuilder::loft(const std::vector<Section>& sections, const Color& deckColor) {
  if (sections.size() < 2) return;
  const size_t m = sections[0].points.size();
  for (const Section& s : sections)
    if (s.points.size() != m || s.colors.size() != m) return;  // sections must match

  // Sides: smooth normals from the neighbouring points of each section and of
  // the sections before and after, for each side (sign = +1 starboard, -1 port).
  const size_t ns = sections.size();
  for (float side : {1.0f, -1.0f}) {
    const uint32_t base = static_cast<uint32_t>(mesh_.positions.size());
    for (size_t i = 0; i < ns; ++i) {
      const Section& s = sections[i];
      const Section& sp = sections[i == 0 ? 0 : i - 1];
      const Section& sn = sections[i + 1 == ns ? i : i + 1];
      for (size_t j = 0; j < m; ++j) {
        const Vec2 p = s.points[j];
        const Vec2 pd = s.points[std::min(j + 1, m - 1)] - s.points[j == 0 ? 0 : j - 1];
        // In-section tangent (x, y) and along-length tangent.
        const Vec3 tSec(side * pd.x, pd.y, 0.0f);
        const Vec3 tLen(side * (sn.points[j].x - sp.points[j].x), sn.points[j].y - sp.points[j].y,
                        sn.z - sp.z);
        Vec3 n = glm::cross(tSec, tLen);
        if (glm::length(n) < 1e-9f) n = Vec3(side, 0, 0);
        n = glm::normalize(n);
        // Outward: away from the centreline at mid height.
        if (glm::dot(n, Vec3(side * p.x, p.y - 0.5f * (s.points.front().y + s.points.back().y),
                             0)) < 0.0f)
          n = -n;
        vertex(Vec3(side * p.x, p.y, s.z), n, s.colors[j]);
      }
    }
    for (size_t i = 0; i + 1 < ns; ++i)
      for (size_t j = 0; j + 1 < m; ++j) {
        const uint32_t a = base + static_cast<uint32_t>(i * m + j);
        const uint32_t b = a + static_cast<uint32_t>(m);
        tri(a, b, b + 1);
        tri(a, b + 1, a + 1);
      }
  }
  // Deck: a strip joining the starboard and port deck-edge points.
  for (size_t i = 0; i + 1 < ns; ++i) {
    const Vec2 p0 = sections[i].points.back(), p1 = sections[i + 1].points.back();
    const float z0 = sections[i].z, z1 = sections[i + 1].z;
    quad(Vec3(-p0.x, p0.y, z0), Vec3(p0.x, p0.y, z0), Vec3(p1.x, p1.y, z1), Vec3(-p1.x, p1.y, z1),
         deckColor);
  }
  // End caps (transom and stem): fans across each end section.
  for (size_t e : {size_t(0), ns - 1}) {
    const Section& s = sections[e];
    for (size_t j = 0; j + 1 < m; ++j) {
      const Vec2 a = s.points[j], b = s.points[j + 1];
      if (a.x < 1e-4f && b.x < 1e-4f) continue;
      quad(Vec3(-a.x, a.y, s.z), Vec3(a.x, a.y, s.z), Vec3(b.x, b.y, s.z), Vec3(-b.x, b.y, s.z),
           s.colors[j + 1]);
    }
  }
}

void MeshBuilder::merge(const Mesh& other, const glm::mat4& m) {
  const glm::mat4 saved = xf_;
  xf_ = xf_ * m;
  const uint32_t base = static_cast<uint32_t>(mesh_.positions.size());
  for (size_t i = 0; i < other.positions.size(); ++i)
    vertex(other.positions[i], i < other.normals.size() ? other.normals[i] : Vec3(0, 1, 0),
           i < other.colors.size() ? other.colors[i] : Color(1),
           i < other.uvs.size() ? other.uvs[i] : Vec2(0));
  for (uint32_t idx : other.indices) mesh_.indices.push_back(base + idx);
  xf_ = saved;
}

MeshPtr MeshBuilder::build() {
  auto out = std::make_shared<Mesh>(std::move(mesh_));
  mesh_ = Mesh{};
  return out;
}

MeshPtr buildSeaGrid(float radius, float innerCell, int n) {
  // Coordinates c(k) for k = 0..n: c(k) = innerCell * (g^k - 1) / (g - 1), with
  // the growth g chosen so that c(n) = radius (solved by bisection).
  float lo = 1.0f + 1e-4f, hi = 2.0f;
  for (int it = 0; it < 60; ++it) {
    const float g = 0.5f * (lo + hi);
    const float c = innerCell * (std::pow(g, static_cast<float>(n)) - 1.0f) / (g - 1.0f);
    (c > radius ? hi : lo) = g;
  }
  const float g = 0.5f * (lo + hi);
  std::vector<float> coord;
  for (int k = -n; k <= n; ++k) {
    const float a = static_cast<float>(std::abs(k));
    const float c = innerCell * (std::pow(g, a) - 1.0f) / (g - 1.0f);
    coord.push_back(k < 0 ? -c : c);
  }
  auto mesh = std::make_shared<Mesh>();
  const size_t w = coord.size();
  for (size_t i = 0; i < w; ++i)
    for (size_t j = 0; j < w; ++j) {
      mesh->positions.emplace_back(coord[j], 0.0f, coord[i]);
      mesh->normals.emplace_back(0, 1, 0);
    }
  for (size_t i = 0; i + 1 < w; ++i)
    for (size_t j = 0; j + 1 < w; ++j) {
      const uint32_t k = static_cast<uint32_t>(i * w + j);
      const uint32_t r = static_cast<uint32_t>(w);
      mesh->indices.insert(mesh->indices.end(), {k, k + r, k + r + 1, k, k + r + 1, k + 1});
    }
  return mesh;
}

}  // namespace sh
