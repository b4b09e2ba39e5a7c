#include "world/Encounter.h"

#include <algorithm>
#include <cmath>

namespace sh::encounter {

namespace {

// z component of a × b in the plan; negative when b points to starboard of a
// (X east of Z north: north × east = −1).
float cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

bool abaftBeam(float bearingDeg) {
  return bearingDeg > kAbaftBeamDeg && bearingDeg < 360.0f - kAbaftBeamDeg;
}

bool nearlyAhead(float bearingDeg) {
  return bearingDeg <= kHeadOnSectorDeg || bearingDeg >= 360.0f - kHeadOnSectorDeg;
}

}  // namespace

Approach closestApproach(Vec2 d, Vec2 w) {
  // |d + w t|² is least at t = −d·w / |w|².
  const float ww = glm::dot(w, w);
  const float t = ww > 1e-12f ? -glm::dot(d, w) / ww : 0.0f;
  return {glm::length(d + w * t), t};
}

Approach closestApproach(const Ship& own, const Ship& other) {
  return closestApproach(other.p - own.p, other.v - own.v);
}

float relativeBearing(Vec2 from, float ψ, Vec2 to) {
  const Vec2 d = to - from;
  const float bearing = std::atan2(d.x, d.y) - ψ;
  return normalizeDegrees(bearing * kRad2Deg);
}

bool givesWay(Kind k) {
  return k == Kind::HeadOn || k == Kind::CrossingGiveWay || k == Kind::Overtaking;
}

const char* kindName(Kind k) {
  switch (k) {
    case Kind::HeadOn:
      return "head-on";
    case Kind::CrossingGiveWay:
      return "crossing, giving way";
    case Kind::CrossingStandOn:
      return "crossing, standing on";
    case Kind::Overtaking:
      return "overtaking";
    case Kind::Overtaken:
      return "being overtaken";
  }
  return "";
}

Kind classify(const Ship& own, const Ship& other) {
  const float seen = relativeBearing(own.p, own.ψ, other.p);      // the other, from own bow
  const float seenBy = relativeBearing(other.p, other.ψ, own.p);  // own, from the other's bow
  // Overtaking first: a ship coming up from abaft the other's beam keeps
  // clear whatever the bearings would otherwise make of it (rule 13).
  if (abaftBeam(seenBy) && !abaftBeam(seen)) return Kind::Overtaking;
  if (abaftBeam(seen) && !abaftBeam(seenBy)) return Kind::Overtaken;
  if (nearlyAhead(seen) && nearlyAhead(seenBy)) return Kind::HeadOn;
  return seen < 180.0f ? Kind::CrossingGiveWay : Kind::CrossingStandOn;
}

float passingDistance(Vec2 ownPosition, Vec2 v, const Ship& other, float horizon) {
  const Vec2 d = other.p - ownPosition, w = other.v - v;
  const Approach a = closestApproach(d, w);
  const float t = std::clamp(a.tcpa, 0.0f, horizon);
  return glm::length(d + w * t);
}

bool insideObstacle(Vec2 ownPosition, Vec2 v, const Ship& other, float radius, float horizon) {
  return passingDistance(ownPosition, v, other, horizon) < radius;
}

bool passesOnStarboardSide(Vec2 ownPosition, Vec2 v, const Ship& other) {
  return cross(other.p - ownPosition, v - other.v) < 0.0f;
}

float headingDifference(float a, float b) {
  float d = std::fmod(a - b, 2.0f * kPi);
  if (d <= -kPi) d += 2.0f * kPi;
  if (d > kPi) d -= 2.0f * kPi;
  return d;
}

}  // namespace sh::encounter
