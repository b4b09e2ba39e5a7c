#pragma once
// What an exercise records of a run, and the geometry it is graded on.
//
// Positions are scene units in the horizontal plane, p = (scene x = east,
// scene z = north), of the ship's centre of gravity; a heading ψ points along
// (sin ψ, cos ψ). Speeds are the read-out's knots, times simulated seconds.
// Whatever is shown to the player goes through game/PlayerUnits.h first.
#include <array>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace sh {

struct TrackSample {
  float t = 0.0f;  // simulated seconds since the exercise began
  Vec2 p{0.0f};
  float ψ = 0.0f;            // rad, unwrapped as the controller holds it
  float sogKnots = 0.0f;     // speed over ground, read-out knots
  float stwKnots = 0.0f;     // speed through the water, read-out knots
  float aheadKnots = 0.0f;   // surge through the water, read-out knots, − astern
  float rudderOrder = 0.0f;  // degrees, + to starboard
  float engineOrder = 0.0f;  // the order slider's value (mean of both screws)
  // Harbour tugs' forces and mooring lines' tensions, tonnes-force (0 where
  // there is none).
  std::array<float, 2> tugForce{};
  std::array<float, 6> lineTension{};
  float lineBreakingLoad = 0.0f;
};

struct OtherTrack {
  std::vector<Vec2> p;  // sampled at the same instants as the own track
};

// Signed angle a − b brought into (−180, 180], degrees.
float angleDiffDegrees(float aDeg, float bDeg);

// Distance of p from the line through `origin` along heading ψ: positive to
// starboard of it.
float crossTrack(Vec2 p, Vec2 origin, float ψ);
// Distance of p along heading ψ from `origin`.
float alongTrack(Vec2 p, Vec2 origin, float ψ);

// Turning figures from the moment the rudder was put over (index `execute`):
// advance (along the approach heading) where the heading has changed by 90°,
// transfer there, and the tactical diameter (across) where it has changed by
// 180°. Advance and transfer are those of the midship point, `midshipAft`
// scene units aft of the centre of gravity along the heading, as the sea
// trials measure them; at 180° midship and the centre of gravity lie abreast,
// so the tactical diameter is the same for both. NaN for what the track
// never reached.
struct TurnFigures {
  float advance, transfer, tacticalDiameter;
};
TurnFigures turnFigures(std::span<const TrackSample> track, size_t execute,
                        float midshipAft = 0.0f);

// Length of the path run from sample `order` to the first sample whose headway
// through the water has fallen to `stopKnots` (a crash stop ends when she no
// longer moves ahead); NaN when the ship never stopped.
float trackReach(std::span<const TrackSample> track, size_t order, float stopKnots = 0.0f);

// The closest point of approach between the own track and another sampled at
// the same instants (the shorter of the two decides).
float closestApproach(std::span<const TrackSample> own, const OtherTrack& other);

// A buoyed channel as a run of gates: each gate is a pair of marks (port hand,
// starboard hand) that the ship passes between.
struct ChannelGate {
  Vec2 port, starboard;
};
// Fraction (0…1) of the samples taken between the first and the last gate in
// which the ship's position lies between the marks, shrunk by `margin` on each
// side (half the beam keeps the hull inside). NaN when no sample was there.
float fractionInChannel(std::span<const TrackSample> track, std::span<const ChannelGate> gates,
                        float margin);

}  // namespace sh
