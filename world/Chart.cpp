#include "world/Chart.h"

#include <cassert>
#include <cmath>

#include "world/WorldOutline.h"

namespace sh {

namespace {

template <class T>
const T& byName(const std::vector<T>& list, std::string_view name) {
  for (const T& e : list)
    if (e.name == name) return e;
  assert(!"no chart entry of that name");
  return list.front();
}

}  // namespace

float Chart::Coast::shoreX(float localZ) const {
  const float d = (localZ - headlandZ) / headlandWidth;
  return shoreBase + reach * (1.0f - std::exp(-d * d));
}

// The inverse of the scene's yaw turn: a yaw θ carries local +z to
// (sin θ, cos θ) and local +x to (cos θ, -sin θ) in plan.
Vec2 Chart::Coast::toLocal(Vec2 plan) const {
  const Vec2 d = plan - Vec2(origin.x, origin.z);
  const float c = std::cos(yawDeg * kDeg2Rad), s = std::sin(yawDeg * kDeg2Rad);
  return Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
}

bool Chart::Coast::land(Vec2 plan) const {
  const Vec2 l = toLocal(plan);
  return std::fabs(l.y) <= 0.5f * size.y && l.x >= shoreX(l.y);
}

bool Chart::Polygon::contains(Vec2 p) const {
  bool in = false;
  const size_t n = points.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = points[i], b = points[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

bool Chart::Box::contains(Vec2 plan) const {
  const Vec2 d = plan - Vec2(centre.x, centre.z);
  const float c = std::cos(yawDeg * kDeg2Rad), s = std::sin(yawDeg * kDeg2Rad);
  const Vec2 l(d.x * c - d.y * s, d.x * s + d.y * c);
  return std::fabs(l.x) <= 0.5f * size.x && std::fabs(l.y) <= 0.5f * size.z;
}

bool Chart::isLand(Vec2 p) const {
  for (const Coast& c : coasts)
    if (c.land(p)) return true;
  for (const Polygon& l : land)
    if (l.contains(p)) return true;
  for (const Box& b : structures)
    if (b.contains(p)) return true;
  return false;
}

const Chart::Coast& Chart::coast(std::string_view name) const {
  return byName(coasts, name);
}
const Chart::Box& Chart::structure(std::string_view name) const {
  return byName(structures, name);
}
const Chart::Fairway& Chart::fairway(std::string_view name) const {
  return byName(fairways, name);
}

const Chart& worldChart() {
  static const Chart chart = [] {
    Chart c;
    addOpenSeaWaters(c);
    addPortLockWaters(c);
    return c;
  }();
  return chart;
}

}  // namespace sh
