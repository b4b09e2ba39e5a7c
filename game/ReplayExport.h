#pragma once
// The tracks of a replayed run for players who plot their runs elsewhere:
// the own ship and every other ship, sampled as the replay runs, written as
// CSV (a row per ship per sample) or as GPX (a track per ship, positions on
// the Earth through the chart's frame, world/GeoFrame). Every number is in
// the player's frame (game/PlayerUnits.h): the time on the "1X" clock,
// speeds in the read-out's knots, headings true in degrees.
#include <string>
#include <vector>

#include "game/ReplayChannels.h"

namespace sh {

class SimState;

struct ReplayTrackPoint {
  float clock = 0.0f;        // "1X" clock seconds since the run began
  int ship = 0;              // 0: own ship, then the others in the scene's order
  float x = 0.0f, z = 0.0f;  // scene plan position
  float headingDeg = 0.0f;
  float stwKnots = 0.0f, sogKnots = 0.0f;
  // The own ship's orders (degrees of rudder, revolutions, thruster force);
  // 0 for the others, whose rudder their autopilot orders.
  float rudderDeg = 0.0f, engine = 0.0f, engine2 = 0.0f, thruster = 0.0f;
};

struct ReplayTracks {
  std::vector<std::string> names;  // per ship index
  std::vector<ReplayTrackPoint> points;
  // Appends one sample of every ship at `simulatedSeconds`.
  void sample(const SimState& state, const ReplayValues& orders, double simulatedSeconds);
};

std::string tracksCsv(const ReplayTracks& tracks);
std::string tracksGpx(const ReplayTracks& tracks);

}  // namespace sh
