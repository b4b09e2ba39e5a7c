#include "world/WorldOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sh::outline {

namespace {

// 3 m behind a quay face: see the header.
constexpr float kBehind = 3.0f;

std::vector<Vec2> buildLand() {
  auto L = [](float s, float w) {
    const Vec3 p = lockPoint(s, w);
    return Vec2(p.x, p.z);
  };
  const float a = kApproachHalfWidth + 6.0f;     // approach banks, behind the jetties
  const float c = 0.5f * kChamberWidth + 13.0f;  // mid-wall of the chamber
  return {
      // The south coast, west to east, to the lock approach.
      {-1600.0f, -760.0f},
      {-700.0f, -705.0f},
      {100.0f, -745.0f},
      L(kLockMouthS, -a),
      // Up the lock's west bank, round the inland basin, down its east bank.
      L(kLowerGateS - 15.0f, -a),
      L(kLowerGateS - 15.0f, -c),
      L(kUpperGateS + 15.0f, -c),
      L(kUpperGateS + 15.0f, -a),
      L(620.0f, -a),
      L(620.0f, -140.0f),
      L(820.0f, -140.0f),
      L(820.0f, 140.0f),
      L(620.0f, 140.0f),
      L(620.0f, a),
      L(kUpperGateS + 15.0f, a),
      L(kUpperGateS + 15.0f, c),
      L(kLowerGateS - 15.0f, c),
      L(kLowerGateS - 15.0f, a),
      L(kLockMouthS, a),
      // The fairway's west bank, north to the port basin.
      {kBasinWest, -640.0f},
      {kBasinWest, kBasinSouth},
      // The basin's north quays and the slip.
      {kBasinWest, kBasinNorth + kBehind},
      {kSlipWest - kBehind, kBasinNorth + kBehind},
      {kSlipWest - kBehind, kSlipHead + kBehind},
      {kSlipEast + kBehind, kSlipHead + kBehind},
      {kSlipEast + kBehind, kBasinNorth + kBehind},
      {kBasinEast + kBehind, kBasinNorth + kBehind},
      // The harbour mole: the basin's east quay, its south tip, its sea side.
      {kBasinEast + kBehind, kBasinSouth - 20.0f},
      {1000.0f, kBasinSouth - 20.0f},
      {1000.0f, 1600.0f},
      {-1600.0f, 1600.0f},
  };
}

const Breakwater kBreakwaters[] = {
    {{kBasinWest, kBasinSouth}, {670.0f, kBasinSouth}, 7.0f},
    {{kBasinEast + kBehind, kBasinSouth}, {790.0f, kBasinSouth}, 7.0f},
};

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
  return glm::length(p - (a + t * ab));
}

}  // namespace

Vec3 lockPoint(float s, float w) {
  const float y = kLockYaw * kDeg2Rad;
  const Vec3 along(std::sin(y), 0.0f, std::cos(y));
  const Vec3 across(std::cos(y), 0.0f, -std::sin(y));
  return kLockOrigin + s * along + (w - kStartW) * across;
}

const std::vector<Vec2>& land() {
  static const std::vector<Vec2> polygon = buildLand();
  return polygon;
}

std::span<const Breakwater> breakwaters() {
  return kBreakwaters;
}

float landDistance(Vec2 p) {
  const std::vector<Vec2>& poly = land();
  float d = std::numeric_limits<float>::max();
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 a = poly[i], b = poly[j];
    d = std::min(d, segmentDistance(p, a, b));
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside ? d : -d;
}

}  // namespace sh::outline
