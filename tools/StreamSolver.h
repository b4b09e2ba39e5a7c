#pragma once
// The tidal stream over a square of the chart, as a steady depth-averaged
// flow: the water's potential φ obeys ∇·(k ∇φ) = 0, with the conductance k
// 1 in open water, larger in fairways, smaller in sheltered basins and 0 on
// land (no flow through a shore), and a uniform ebb gradient held on the
// square's edges. The flow
// q = -k ∇φ then runs along coasts, speeds up through narrows and round the
// heads of breakwaters, and dies away in dead-end basins; the chart's eddies
// are added on top as smooth vortices. Speeds are in free-stream units (1 in
// open water far from land).
#include <vector>

#include "platform/core/Math.h"
#include "world/Chart.h"

namespace sh::tools {

struct StreamField {
  float half = 0.0f;           // the grid covers -half…+half in X and Z
  int n = 0;                   // cells per side
  std::vector<Vec2> velocity;  // (X, Z) per cell, row-major from the south-west corner
  std::vector<unsigned char> land;
  int iterations = 0;  // relaxation sweeps at the finest level

  float cell() const { return 2.0f * half / static_cast<float>(n); }
  // Bilinear between cell centres; clamped at the edges.
  Vec2 at(Vec2 plan) const;
  bool landAt(Vec2 plan) const;
};

// Solves over -half…+half with `n` cells a side (n divisible by 4).
StreamField solveStream(const Chart& chart, float half, int n);

}  // namespace sh::tools
