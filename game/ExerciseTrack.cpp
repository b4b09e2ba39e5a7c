#include "game/ExerciseTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sh {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

Vec2 dir(float ψ) {
  return Vec2(std::sin(ψ), std::cos(ψ));
}

}  // namespace

float angleDiffDegrees(float aDeg, float bDeg) {
  float d = std::fmod(aDeg - bDeg, 360.0f);
  if (d <= -180.0f) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float crossTrack(Vec2 p, Vec2 origin, float ψ) {
  const Vec2 f = dir(ψ);
  const Vec2 starboard(f.y, -f.x);  // heading north, starboard is east
  return glm::dot(p - origin, starboard);
}

float alongTrack(Vec2 p, Vec2 origin, float ψ) {
  return glm::dot(p - origin, dir(ψ));
}

TurnFigures turnFigures(std::span<const TrackSample> track, size_t execute, float midshipAft) {
  TurnFigures f{kNaN, kNaN, kNaN};
  if (execute >= track.size()) return f;
  const TrackSample& s0 = track[execute];
  // ψ is unwrapped, so the change since execute is plain subtraction; the
  // position where the change crosses 90° and 180° is interpolated between
  // the samples on either side.
  auto turned = [&](size_t i) { return std::fabs(track[i].ψ - s0.ψ) * kRad2Deg; };
  auto midship = [&](const TrackSample& s) { return s.p - dir(s.ψ) * midshipAft; };
  auto crossing = [&](size_t i, float deg, auto point) {
    const float a = turned(i - 1), b = turned(i);
    const float w = b > a ? std::clamp((deg - a) / (b - a), 0.0f, 1.0f) : 1.0f;
    return glm::mix(point(track[i - 1]), point(track[i]), w);
  };
  auto gravity = [](const TrackSample& s) { return s.p; };
  const Vec2 m0 = midship(s0);
  for (size_t i = execute + 1; i < track.size(); ++i) {
    if (std::isnan(f.advance) && turned(i) >= 90.0f) {
      const Vec2 p = crossing(i, 90.0f, midship);
      f.advance = alongTrack(p, m0, s0.ψ);
      f.transfer = std::fabs(crossTrack(p, m0, s0.ψ));
    }
    if (turned(i) >= 180.0f) {
      f.tacticalDiameter = std::fabs(crossTrack(crossing(i, 180.0f, gravity), s0.p, s0.ψ));
      break;
    }
  }
  return f;
}

float trackReach(std::span<const TrackSample> track, size_t order, float stopKnots) {
  float run = 0.0f;
  for (size_t i = order; i < track.size(); ++i) {
    if (i > order) run += glm::length(track[i].p - track[i - 1].p);
    if (track[i].aheadKnots <= stopKnots) return run;
  }
  return kNaN;
}

float closestApproach(std::span<const TrackSample> own, const OtherTrack& other) {
  float best = kNaN;
  const size_t n = std::min(own.size(), other.p.size());
  for (size_t i = 0; i < n; ++i) {
    const float d = glm::length(own[i].p - other.p[i]);
    if (!(d >= best)) best = d;
  }
  return best;
}

float fractionInChannel(std::span<const TrackSample> track, std::span<const ChannelGate> gates,
                        float margin) {
  if (gates.size() < 2) return kNaN;
  // Along the channel: from the first gate's centre toward the last one's.
  const Vec2 a = (gates.front().port + gates.front().starboard) * 0.5f;
  const Vec2 b = (gates.back().port + gates.back().starboard) * 0.5f;
  const float len = glm::length(b - a);
  if (len <= 0.0f) return kNaN;
  const Vec2 axis = (b - a) / len;
  int inside = 0, counted = 0;
  for (const TrackSample& s : track) {
    const float along = glm::dot(s.p - a, axis);
    if (along < 0.0f || along > len) continue;
    // The gate pair that brackets this point, and the channel's edges there
    // interpolated between them.
    size_t k = 0;
    while (k + 2 < gates.size() &&
           glm::dot((gates[k + 1].port + gates[k + 1].starboard) * 0.5f - a, axis) < along)
      ++k;
    const ChannelGate& g0 = gates[k];
    const ChannelGate& g1 = gates[k + 1];
    const float s0 = glm::dot((g0.port + g0.starboard) * 0.5f - a, axis);
    const float s1 = glm::dot((g1.port + g1.starboard) * 0.5f - a, axis);
    const float w = s1 > s0 ? std::clamp((along - s0) / (s1 - s0), 0.0f, 1.0f) : 0.0f;
    const Vec2 port = glm::mix(g0.port, g1.port, w);
    const Vec2 stbd = glm::mix(g0.starboard, g1.starboard, w);
    const float width = glm::length(stbd - port);
    if (width <= 0.0f) continue;
    const float across = glm::dot(s.p - port, (stbd - port) / width);
    ++counted;
    if (across >= margin && across <= width - margin) ++inside;
  }
  return counted ? static_cast<float>(inside) / static_cast<float>(counted) : kNaN;
}

}  // namespace sh
