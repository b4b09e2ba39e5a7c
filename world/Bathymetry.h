#pragma once
// The depth of the world's water, made from the chart (world/Chart.h) by the
// depth-map generator (tools/depthmap) as the current map is made from it:
// open sea, shore slopes down from every coast and structure, a bank of
// shallow ground about the sea channel with a shoal on it, and the dredged
// fairways, port basin and lock chamber. The game reads the result from
// assets/depthmap-cm.png (ship/DepthMap.h), not from here.
//
// Depths are scene metres below the still water line; 0 is dry.
#include <cstdint>
#include <string>
#include <vector>

#include "world/Chart.h"

namespace sh {

struct Bathymetry {
  float openSea = 25.0f;     // far from land
  float shoreDepth = 1.0f;   // at the water's edge
  float shoreSlope = 0.06f;  // depth gained per metre from the nearest land
  // Shallow ground along a line (one point: a round shoal), of `depth` within
  // `halfWidth` of it, rising from the natural depth over `fall` outside.
  struct Bank {
    std::string name;
    std::vector<Vec2> line;
    float halfWidth = 100.0f;
    float depth = 5.0f;
    float fall = 100.0f;
  };
  // A dredged fairway or basin (by its chart name): at least `depth` over its
  // width or area, with side slopes over `fall` outside it.
  struct Dredged {
    std::string name;
    float depth = 6.0f;
    float fall = 15.0f;
  };
  std::vector<Bank> banks;
  std::vector<Dredged> fairways;
  std::vector<Dredged> basins;
};

// The world's depths, built once.
const Bathymetry& worldBathymetry();

// The depth grid of the map: size×size samples over the square ±half in X and
// Z, row 0 at Z = −half (south), each in centimetres (rounded, at most 65535).
std::vector<uint16_t> depthGrid(const Chart& chart, const Bathymetry& depths, int size, float half);

}  // namespace sh
