#pragma once
// Where a client shows the session's ships between the server's snapshots.
// Other ships are drawn kDelay behind the newest snapshot, interpolated
// between the two that bracket that time, so that a snapshot that comes a
// little late still finds its place (at 10 snapshots a second, 150 ms is one
// and a half intervals). The own ship is drawn at the present: dead reckoning
// from the newest snapshot with its speeds and rate of turn; when a snapshot
// moves her, the difference between where she was drawn and where she now
// reckons is faded out over kBlend seconds instead of shown as a jump.
//
// Times are real seconds on the client's clock; a snapshot's motion advances
// by its timeScale simulated seconds per real second while the session runs.
#include <deque>
#include <map>

#include "game/NetMessages.h"

namespace sh {

class NetView {
 public:
  static constexpr double kDelay = 0.15;
  static constexpr double kBlend = 0.25;
  static constexpr double kMaxExtrapolation = 0.5;  // past the newest snapshot, at most
  static constexpr std::size_t kKept = 8;

  void add(const net::Snapshot& snap, double at);
  bool empty() const { return snaps_.empty(); }

  // Another ship kDelay ago; false when she is in no kept snapshot.
  bool interpolated(int id, double now, net::ShipState& out) const;
  // The own ship now; false when she is in no snapshot.
  bool predicted(int id, double now, net::ShipState& out);

 private:
  struct Kept {
    net::Snapshot snap;
    double at = 0.0;
  };
  struct Shown {
    double at = 0.0;
    float x = 0, y = 0, ψ = 0;     // where she was last drawn
    float dx = 0, dy = 0, dψ = 0;  // the correction still fading, at `since`
    double since = 0.0;
    int64_t step = -1;  // the snapshot she was last reckoned from
  };
  std::deque<Kept> snaps_;
  std::map<int, Shown> own_;

  static const net::ShipState* find(const net::Snapshot& s, int id);
  static net::ShipState reckon(const net::ShipState& s, double simSeconds);
};

}  // namespace sh
