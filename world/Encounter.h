#pragma once
// The geometry of two ships meeting: the closest point of approach, the kind
// of encounter the collision regulations see, and the velocity obstacle one
// ship's velocity must stay out of to pass another clear.
//
// Plan frame as the chart's: Vec2(X, Z), X east, Z north, scene metres; a
// heading ψ (radians) points along (sin ψ, cos ψ) and grows toward starboard
// (north toward east). Velocities are metres per simulated second over ground.
// Relative bearings are degrees in [0, 360) clockwise from the bow.
#include "platform/core/Math.h"

namespace sh::encounter {

// A ship as the rules see her: where she is, how she moves and where her bow
// points (which need not be along her velocity in a current or a turn).
struct Ship {
  Vec2 p{0.0f};
  Vec2 v{0.0f};
  float ψ = 0.0f;
};

// The closest point of approach of `other` to `own` if both hold their
// velocities: `tcpa` seconds from now (negative when it is already past; 0
// when neither moves relative to the other) and `cpa` metres between them then.
struct Approach {
  float cpa = 0.0f;
  float tcpa = 0.0f;
};
Approach closestApproach(Vec2 relativePosition, Vec2 relativeVelocity);
Approach closestApproach(const Ship& own, const Ship& other);

// Bearing of `to` from a ship at `from` heading ψ, degrees [0, 360) from her bow.
float relativeBearing(Vec2 from, float ψ, Vec2 to);

// What the encounter asks of `own`.
enum class Kind {
  HeadOn,           // nearly reciprocal, each dead ahead of the other: alter to starboard
  CrossingGiveWay,  // the other on her starboard side: keep out of the way, to starboard
  CrossingStandOn,  // the other on her port side: keep course and speed
  Overtaking,       // coming up from over 22.5° abaft the other's beam: keep clear
  Overtaken,        // the other coming up from abaft her beam: keep course and speed
};
bool givesWay(Kind k);
const char* kindName(Kind k);

// Half-width of the head-on sector: each ship sees the other within this many
// degrees of her bow (her masthead lights in line or nearly so).
constexpr float kHeadOnSectorDeg = 12.0f;
// Abaft the beam by more than 22.5°: relative bearings from 112.5° to 247.5°
// (the stern light's arc).
constexpr float kAbaftBeamDeg = 112.5f;

// The encounter from `own`'s side. Meant for ships that close each other
// (tcpa > 0); for ships that draw apart the answer has no meaning.
Kind classify(const Ship& own, const Ship& other);

// Whether velocity `v` for `own` (at own.p) leads within `horizon` seconds to
// a pass nearer than `radius` to `other`, who keeps her velocity: v inside the
// velocity obstacle that `other` casts, truncated at the horizon.
bool insideObstacle(Vec2 ownPosition, Vec2 v, const Ship& other, float radius, float horizon);
// The nearest the two come within [0, horizon] with `own` at velocity v.
float passingDistance(Vec2 ownPosition, Vec2 v, const Ship& other, float horizon);

// The rules' side for a give-way ship in a head-on or crossing encounter:
// with velocity v, `own` moves relative to `other` to the right of the line
// of sight, so that she passes with the other on her port side (head-on) or
// astern of her (crossing from starboard).
bool passesOnStarboardSide(Vec2 ownPosition, Vec2 v, const Ship& other);

// Signed difference a − b of two headings in radians, into (−π, π].
float headingDifference(float a, float b);
// The plan direction of a heading, (sin ψ, cos ψ).
inline Vec2 direction(float ψ) {
  return Vec2(std::sin(ψ), std::cos(ψ));
}

}  // namespace sh::encounter
