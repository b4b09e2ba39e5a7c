#include "world/stroomvector.h"

#include <cmath>

#include "platform/render/DebugDraw.h"

namespace sh {

void stroomvector::arrow(const Vec3& p, float dir, float spd, Vec3& from, Vec3& to) {
  const float a = dir * kDeg2Rad;
  Vec3 d(std::sin(a), p.y, std::cos(a));
  const float len = glm::length(d);
  d = len > 1e-5f ? d / len : Vec3(0.0f);
  from = p;
  to = p + d * spd * 50.0f;
}

void stroomvector::update() {
  if (!developmentView()) return;
  Vec3 a, b;
  arrow(node().position(), dir, spd, a, b);
  debugLine(a, b, Color(1.0f, 0.0f, 1.0f, 1.0f));
}

}  // namespace sh
