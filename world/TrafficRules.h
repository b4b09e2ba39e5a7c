#pragma once
// The rules of the road for the non-player ships. Once a second of simulated
// time every ship finds the ships near her through a grid of cells as wide as
// her look-out range (so the work grows with the ships in one area, never
// with all pairs), works out the closest point of approach of each, and
// classifies each risk of collision (head-on, crossing, overtaking):
//
// - a give-way ship alters early (at `actTime` to the closest approach) and
//   substantially (at least `minAlteration`) to a heading whose velocity lies
//   outside the velocity obstacle of every ship in range within `horizon`,
//   and in a head-on or crossing encounter on the side the rules allow (to
//   starboard, passing with the other to port or astern of her). She holds it
//   until every ship she gave way to is past and clear, then returns to her
//   route once steering for her waypoint is clear;
// - a stand-on ship keeps her course and speed until the give-way ship's
//   action is plainly not enough (closest approach below `lastMomentFraction`
//   of the safe distance within `lastMomentTime`); then she takes the best
//   action she can, to starboard (never to port for a ship on her port side).
//
// The method is that of velocity obstacles with the regulations' constraints
// (Kuwata et al.): candidate headings are tried in order of the smallest
// substantial alteration, each checked against the truncated obstacle of every
// neighbour and the side constraint of every ship given way to.
//
// The player's ship takes part as a ship that never acts: the others give way
// to her or stand on as the rules say. Ships whose node is inactive or whose
// controller is disabled (a wreck) are left out of the look-out; a wreck does
// not act. Everything runs in the fixed step in the order of the ships' list,
// on the simulated clock, so a run repeats exactly. The component is off
// (disabled) unless a scene switches it on.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/NodeRef.h"
#include "world/Encounter.h"

namespace sh {

struct Chart;
class ShipMMG;
class ShipMMGNPC;
class autopilotNPC;

// How a ship shows to the others now: the plan position of her hull node, her
// velocity over ground (through the water where no current field serves her)
// and her heading.
encounter::Ship sighting(const ShipMMGNPC& npc);
encounter::Ship sighting(const ShipMMG& player);

class TrafficRules : public Component {
 public:
  float interval = 1.0f;    // simulated seconds between looks around
  float range = 800.0f;     // metres: the look-out range and the grid's cell
  float actTime = 120.0f;   // s: a give-way ship acts when the CPA is this near in time
  float horizon = 150.0f;   // s: how far ahead the velocity obstacles reach
  float safety = 1.6f;      // safe passing distance, in the sum of the two lengths
  float npcLength = 52.5f;  // metres, the non-player ships
  float minAlteration = 30.0f * kDeg2Rad;
  float maxAlteration = 90.0f * kDeg2Rad;
  float lastMomentTime = 45.0f;     // s
  float lastMomentFraction = 0.5f;  // of the safe distance
  // The land and the structures a new heading must keep clear of for
  // `landLookAhead` seconds (checked every 20 m along the way), with a margin
  // of one ship length either side; null: open water everywhere.
  const Chart* chart = nullptr;
  float landLookAhead = 90.0f;

  enum class Mode { Route, StandOn, GiveWay, LastMoment };

  struct Target {
    int vessel = -1;
    encounter::Kind kind = encounter::Kind::HeadOn;
  };
  static constexpr int kMaxTargets = 4;

  struct Vessel {
    NodeRef node;                   // the hull node, whose position is the ship's
    ShipMMGNPC* npc = nullptr;      // null for the player's ship
    ShipMMG* player = nullptr;      // null for the others
    autopilotNPC* pilot = nullptr;  // null: she never acts
    bool keepsRules = true;         // false: a ship that only follows her route
    bool present = false;           // in the look-out this second
    encounter::Ship now;
    Vec2 drift{0.0f};  // ground velocity less the velocity through the water
    float stw = 0.0f;
    float length = 0.0f;
    Mode mode = Mode::Route;
    float held = 0.0f;  // rad: the heading held while giving way
    Target targets[kMaxTargets];
    int targetCount = 0;
    int alterations = 0;  // times she has picked a new heading
  };

  void start() override;
  void fixedUpdate() override;
  // Switched off: every ship back to her route.
  void onDisable() override;

  // Takes the ships in the scene (inactive ones too): every non-player ship,
  // acting when she has an autopilot on her node, and the player's ship.
  // start() does it; call again after ships are added.
  void bind();
  // One look around now (the fixed step calls it each `interval`).
  void decide();

  const std::vector<Vessel>& vessels() const { return vessels_; }
  // The vessel of a non-player ship, or null.
  const Vessel* vesselOf(const ShipMMGNPC* npc) const;
  // A ship that keeps to her route whatever happens (tests, careless pilots).
  void setKeepsRules(const ShipMMGNPC* npc, bool keeps);

  // Safe passing distance between two vessels, metres.
  float safeDistance(const Vessel& a, const Vessel& b) const;

 private:
  // A replay saves and restores the state below (game/SimState).
  friend class SimState;
  std::vector<Vessel> vessels_;
  float clock_ = 0.0f;
  // The grid: vessel indices sorted by cell, and where each cell starts.
  std::vector<int> cellOf_, cellStart_, sorted_, cursor_;
  Vec2 gridOrigin_{0.0f};
  float cell_ = 0.0f;
  int gridWidth_ = 0, gridHeight_ = 0;
  std::vector<int> near_;  // scratch: neighbours of the vessel deciding

  void observe(Vessel& s);
  void buildGrid();
  void gather(int i);
  void decideFor(int i);
  bool clear(const Vessel& s, const Vessel& o) const;
  // The velocity `s` would have at heading h (her speed through the water
  // turned with her bow, plus the drift).
  Vec2 velocityAt(const Vessel& s, float h) const;
  // The nearest pass of `s` at heading h with any neighbour, over safe
  // distance (≥ 1 is clear of all); `sideOk` whether the give-way targets are
  // passed on the side the rules allow.
  float clearance(const Vessel& s, float h, bool& sideOk) const;
  float pickHeading(const Vessel& s, bool giveWay) const;
  float routeHeading(const Vessel& s) const;
  bool runsAground(const Vessel& s, float h) const;
};

}  // namespace sh
