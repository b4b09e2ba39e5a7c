#pragma once
// What the sea trials print and write: the results table with the IMO
// manoeuvrability criteria (MSC.137(76)), and per run a CSV of the track and an
// SVG plot of it.
#include <filesystem>
#include <ostream>
#include <string>

#include "scene/trials/SeaTrials.h"

namespace sh::trials {

// One criterion: the value, its limit and whether it is met.
struct Criterion {
  std::string name;
  float value = 0.0f;
  float limit = 0.0f;
  bool measured = false;
  bool met = false;
};

// The IMO criteria for the manoeuvres that ran. L is the hull's scene length
// and V the approach speed; the zig-zag limits depend on L/V.
std::vector<Criterion> criteria(const ShipTrials& t);

void printTable(std::ostream& out, const ShipTrials& t);

// The 35° turn at h/T (`shallow`) against the same ship's turn in deep
// water (`deep`), with the published trend beside it.
void printShallowComparison(std::ostream& out, const ShipTrials& shallow, const ShipTrials& deep,
                            float depthRatio);

// The track, one row per recorded sample, with a header line.
bool writeCsv(const std::filesystem::path& file, const Run& run, int stride);
// The track seen from above (east to the right, north up), to scale; a
// zig-zag also gets heading and rudder angle against time.
bool writeSvg(const std::filesystem::path& file, const Run& run, const ShipTrials& t);

}  // namespace sh::trials
