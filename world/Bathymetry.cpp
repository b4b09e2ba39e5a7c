#include "world/Bathymetry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sh {
namespace {

float distanceToLine(Vec2 p, const std::vector<Vec2>& line) {
  if (line.size() == 1) return glm::length(p - line[0]);
  float best = 1e30f;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const Vec2 a = line[i], d = line[i + 1] - a;
    const float t = std::clamp(glm::dot(p - a, d) / glm::dot(d, d), 0.0f, 1.0f);
    best = std::min(best, glm::length(p - (a + t * d)));
  }
  return best;
}

// Distance to the closed polygon through `ring`.
float distanceToRing(Vec2 p, std::vector<Vec2> ring) {
  ring.push_back(ring.front());
  return distanceToLine(p, ring);
}

// 0 within `inner`, 1 at `inner + fall` and beyond, linear between.
float ramp(float distance, float inner, float fall) {
  if (distance <= inner) return 0.0f;
  return fall > 0.0f ? std::min(1.0f, (distance - inner) / fall) : 1.0f;
}

// Distance in cells from every water cell to the nearest land cell: two
// chamfer passes (3-4 weights, within 8% of the Euclidean distance).
std::vector<float> landDistance(const std::vector<uint8_t>& land, int n) {
  const float far = 1e9f;
  std::vector<float> d(land.size());
  for (size_t i = 0; i < land.size(); ++i) d[i] = land[i] ? 0.0f : far;
  auto at = [&](int x, int y) -> float& { return d[static_cast<size_t>(y) * n + x]; };
  auto relax = [&](int x, int y, int dx, int dy, float w) {
    const int qx = x + dx, qy = y + dy;
    if (qx >= 0 && qy >= 0 && qx < n && qy < n) at(x, y) = std::min(at(x, y), at(qx, qy) + w);
  };
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      relax(x, y, -1, 0, 3.0f);
      relax(x, y, 0, -1, 3.0f);
      relax(x, y, -1, -1, 4.0f);
      relax(x, y, 1, -1, 4.0f);
    }
  for (int y = n - 1; y >= 0; --y)
    for (int x = n - 1; x >= 0; --x) {
      relax(x, y, 1, 0, 3.0f);
      relax(x, y, 0, 1, 3.0f);
      relax(x, y, 1, 1, 4.0f);
      relax(x, y, -1, 1, 4.0f);
    }
  for (float& v : d) v /= 3.0f;
  return d;
}

}  // namespace

const Bathymetry& worldBathymetry() {
  static const Bathymetry b = [] {
    Bathymetry d;
    const Chart& chart = worldChart();
    // The sea channel is dredged through a bank that reaches 450 m either
    // side of it; a shoal rises on the bank east of the channel's north end.
    d.banks.push_back({"Channel Bank", chart.fairway("Sea Channel").line, 450.0f, 4.5f, 300.0f});
    const Vec2 northEnd = chart.fairway("Sea Channel").line.back();
    d.banks.push_back({"Channel Shoal", {northEnd + Vec2(260.0f, -200.0f)}, 60.0f, 1.5f, 80.0f});
    d.fairways = {{"Sea Channel", 6.5f, 15.0f},
                  {"Port Fairway", 6.5f, 15.0f},
                  {"Lock Approach", 5.5f, 10.0f}};
    // The basins are dredged to their quays and a little beyond their
    // outlines, which run along the quay faces.
    d.basins = {{"Port Basin", 6.0f, 30.0f}, {"Lock", 5.0f, 20.0f}};
    return d;
  }();
  return b;
}

std::vector<uint16_t> depthGrid(const Chart& chart, const Bathymetry& b, int n, float half) {
  const float cell = 2.0f * half / (n - 1);
  auto plan = [&](int x, int y) { return Vec2(-half + x * cell, -half + y * cell); };
  std::vector<uint8_t> land(static_cast<size_t>(n) * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) land[static_cast<size_t>(y) * n + x] = chart.isLand(plan(x, y));
  const std::vector<float> toLand = landDistance(land, n);

  std::vector<const Chart::Fairway*> fairways;
  for (const Bathymetry::Dredged& f : b.fairways) fairways.push_back(&chart.fairway(f.name));
  std::vector<std::pair<const Chart::Basin*, const Bathymetry::Dredged*>> basins;
  for (const Bathymetry::Dredged& d : b.basins)
    for (const Chart::Basin& c : chart.basins)
      if (c.name == d.name) basins.emplace_back(&c, &d);

  std::vector<uint16_t> grid(land.size(), 0);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const size_t i = static_cast<size_t>(y) * n + x;
      if (land[i]) continue;
      const Vec2 p = plan(x, y);
      float depth = std::min(b.openSea, b.shoreDepth + b.shoreSlope * toLand[i] * cell);
      for (const Bathymetry::Bank& k : b.banks) {
        const float t = ramp(distanceToLine(p, k.line), k.halfWidth, k.fall);
        depth = std::min(depth, k.depth + (depth - k.depth) * t);
      }
      for (size_t f = 0; f < fairways.size(); ++f) {
        const Bathymetry::Dredged& d = b.fairways[f];
        const float t =
            ramp(distanceToLine(p, fairways[f]->line), 0.5f * fairways[f]->width, d.fall);
        depth = std::max(depth, d.depth + (depth - d.depth) * t);
      }
      for (const auto& [basin, d] : basins) {
        const std::vector<Vec2>& edge = basin->area.points;
        const float outside = basin->area.contains(p) ? 0.0f : distanceToRing(p, edge);
        const float t = ramp(outside, 0.0f, d->fall);
        depth = std::max(depth, d->depth + (depth - d->depth) * t);
      }
      grid[i] = static_cast<uint16_t>(std::lround(std::clamp(depth * 100.0f, 0.0f, 65535.0f)));
    }
  return grid;
}

}  // namespace sh
