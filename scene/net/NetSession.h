#pragma once
// One shared session's world, stepped by the server and nowhere else: a
// headless scene of ships on their loops in the open water, the tidal
// stream and the physics contacts, at the game's time scale ("1X"). A bridge
// takes one ship off her autopilot and conns her with orders stamped with the
// fixed step they are for; the instructor sets the tide, the sea state and
// the traffic, starts failures and pauses. The server calls tick() fifty times
// a real second; each runs one fixed step unless the session is paused.
//
// Every ship is the 52.5 m hull of the traffic (world/ShipMMG-NPC): a conned
// ship's engine slews toward the ordered revolutions at the player's rate
// (0.3·dt/0.008 a step) and her rudder eases toward the ordered angle.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/NetKeyframe.h"
#include "game/NetMessages.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"

namespace sh {

class ShipMMGNPC;
class autopilotNPC;
class current;
class SessionHelm;

struct NetSessionOptions {
  int ships = 20;
  float timeScale = 0.1f;  // the game's "1X"
  bool tide = true;        // the game's current map, at strength 1
};

class NetSession {
 public:
  explicit NetSession(const NetSessionOptions& options);
  ~NetSession();
  NetSession(const NetSession&) = delete;
  NetSession& operator=(const NetSession&) = delete;

  // One real fiftieth of a second.
  void tick();
  int64_t step() const;
  bool paused() const { return paused_; }
  int shipCount() const { return static_cast<int>(ships_.size()); }

  // A bridge takes the ship (off her autopilot, holding her last orders) or
  // leaves her (back on her route).
  void setConned(int ship, bool conned);
  bool conned(int ship) const;
  // Queues an order for its step (an order for a past step acts at the next
  // one). The caller has checked that the sender conns this ship. False when
  // the ship already holds kMaxPendingOrders waiting.
  bool order(const net::Order& o);
  void control(const net::Control& c);

  // The whole state a restart needs (code and tokens are the server's to fill).
  void keyframe(net::Keyframe& out) const;
  // Goes on from a keyframe of a session with as many ships (false, nothing
  // changed, otherwise). The autopilots start their steering anew.
  bool restore(const net::Keyframe& k);

  // The whole session as the clients see it (reuses `out`'s storage).
  void snapshot(net::Snapshot& out) const;
  const ShipMMGNPC& ship(int i) const { return *ships_[static_cast<std::size_t>(i)].mmg; }

  static constexpr int kMaxPendingOrders = 16;

 private:
  friend class SessionHelm;
  struct Ship {
    ShipMMGNPC* mmg = nullptr;
    autopilotNPC* pilot = nullptr;
    bool conned = false;
    float rudder = 0.0f, rpm = 0.0f;  // the orders in force, degrees and revolutions
    net::Failure failure = net::Failure::none;
    std::array<net::Order, kMaxPendingOrders> pending{};
    int pendingCount = 0;
  };
  Scene scene_;
  FrameLoop loop_{scene_};
  current* field_ = nullptr;
  SessionHelm* helm_ = nullptr;
  std::vector<Ship> ships_;
  float timeScale_;
  bool paused_ = false;
  bool traffic_ = true;

  void applyDue(int64_t step, float dt);
  void showTraffic();
};

}  // namespace sh
