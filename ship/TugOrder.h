#pragma once
// The orders a harbour tug works to, as data: whatever orders a tug (its
// panel, keys, an exercise's pilot) writes this record, and the tug follows it.
#include <cmath>

namespace sh {

// Where along the hull the tug works: forward or aft, on either side.
enum class TugStation { ForwardPort, ForwardStarboard, AftPort, AftStarboard };
inline constexpr int kTugStations = 4;

enum class TugMode {
  Push,  // its bow on the hull, the force toward the ship
  Pull,  // on a line from the station, the force toward the tug
};

struct TugOrder {
  TugStation station = TugStation::ForwardPort;
  TugMode mode = TugMode::Push;
  // Where the tug lies from its station, a bearing relative to the ship's
  // head in degrees (0 ahead, 90 starboard, 180 astern, 270 port), on the
  // station's side: usableBearing keeps it there.
  float bearingDeg = 270.0f;
  float power = 0.0f;  // share of the tug's bollard pull, 0…1
};

inline bool starboardSide(TugStation s) {
  return s == TugStation::ForwardStarboard || s == TugStation::AftStarboard;
}
inline bool forward(TugStation s) {
  return s == TugStation::ForwardPort || s == TugStation::ForwardStarboard;
}

// Pushing, a tug's bow stays within 30° of square to the hull; pulling, its
// line leads anywhere from 20° off the bow to 20° off the stern on its side.
inline constexpr float kPushSpread = 30.0f;
inline constexpr float kPullSpread = 70.0f;

// The bearing brought onto the station's side and into the mode's spread.
inline float usableBearing(const TugOrder& o) {
  const float square = starboardSide(o.station) ? 90.0f : 270.0f;
  const float spread = o.mode == TugMode::Push ? kPushSpread : kPullSpread;
  float off = std::remainder(o.bearingDeg - square, 360.0f);
  if (off > spread) off = spread;
  if (off < -spread) off = -spread;
  return square + off;
}

}  // namespace sh
