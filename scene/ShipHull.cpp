#include "scene/ShipHull.h"

#include <algorithm>
#include <cmath>

namespace sh {

namespace {
float station(const HullShape& s, float z) {
  return (z - s.sternZ) / (s.bowZ - s.sternZ);
}

// Waterplane half-breadth factor along the length (t = 0 transom, 1 stem).
float planFactor(const HullShape& s, float t) {
  if (t > 1.0f - s.bowLength) {
    const float u = (t - (1.0f - s.bowLength)) / s.bowLength;
    return std::max(0.015f, std::sqrt(std::max(0.0f, 1.0f - u * u * u)) * (1.0f - 0.85f * u * u));
  }
  if (t < s.sternLength) {
    const float u = t / s.sternLength;
    return s.transom + (1.0f - s.transom) * std::sin(0.5f * kPi * u);
  }
  return 1.0f;
}

float bowAmount(const HullShape& s, float t) {
  return std::clamp((t - (1.0f - s.bowLength)) / s.bowLength, 0.0f, 1.0f);
}
float sternAmount(const HullShape& s, float t) {
  return std::clamp(1.0f - t / (1.3f * s.sternLength), 0.0f, 1.0f);
}
}  // namespace

float deckHeight(const HullShape& s, float z) {
  const float t = station(s, z);
  const float b = std::max(0.0f, (t - 0.55f) / 0.45f);
  const float a = std::max(0.0f, (0.12f - t) / 0.12f);
  return s.freeboard + s.bowSheer * b * b + 0.08f * s.freeboard * a;
}

float deckHalfBreadth(const HullShape& s, float z) {
  const float t = station(s, z);
  // Topsides flare a little at the bow, so the deck is a touch wider there.
  return 0.5f * s.beam * std::min(1.0f, planFactor(s, t) * (1.0f + 0.25f * bowAmount(s, t)));
}

void addHull(MeshBuilder& b, const HullShape& s) {
  // Stations, closer together at the ends where the shape changes fastest.
  std::vector<float> ts;
  constexpr int kStations = 26;
  for (int i = 0; i <= kStations; ++i) {
    const float u = static_cast<float>(i) / kStations;
    ts.push_back(0.45f * u + 0.55f * (0.5f - 0.5f * std::cos(kPi * u)));
  }
  ts.front() = 0.0f;
  ts.back() = 1.0f;

  std::vector<MeshBuilder::Section> sections;
  for (float t : ts) {
    const float z = s.sternZ + t * (s.bowZ - s.sternZ);
    const float hb = 0.5f * s.beam * planFactor(s, t);
    const float bow = bowAmount(s, t), aft = sternAmount(s, t);
    // The bottom rises toward the stem (forefoot) and over the screws aft.
    // Aft of a tenth of the length the bottom is a flat counter high above the
    // screws and the rudder; it slopes down to the full draught by 0.16.
    const float cut = s.sternCutUp * std::clamp((0.16f - t) / 0.06f, 0.0f, 1.0f);
    const float keel = -s.draught * (1.0f - 0.35f * bow * bow * bow - cut);
    const float full = s.fullness * (1.0f - 0.8f * bow) * (1.0f - 0.5f * aft);
    const float top = deckHeight(s, z);
    const float flare = 1.0f + 0.25f * bow;
    MeshBuilder::Section sec;
    sec.z = z;
    auto add = [&](float x, float y, const Color& c) {
      sec.points.emplace_back(std::max(0.0f, x), y);
      sec.colors.push_back(c);
    };
    // Underwater: from the keel centreline round the bilge to the waterline.
    add(0.0f, keel, s.bottom);
    for (float f : {0.0f, 0.35f, 0.7f, 0.9f}) {
      const float y = keel * (1.0f - f) + (-0.03f) * f;
      const float depth = (-y) / s.draught;  // 1 at full draught
      const float g = 1.0f - (1.0f - full) * depth * depth - 0.35f * (1.0f - full) * depth;
      add(hb * std::clamp(g, 0.05f, 1.0f) * (f == 0.0f ? 0.55f + 0.4f * full : 1.0f), y, s.bottom);
    }
    add(hb, -0.03f, s.bottom);
    add(hb, 0.03f, s.boot);
    add(hb * (1.0f + 0.02f * bow), 0.14f, s.boot);
    add(hb * (1.0f + 0.025f * bow), 0.17f, s.hull);
    if (s.stripeHigh > s.stripeLow) {
      const float lo = std::min(s.stripeLow, top - 0.1f), hi = std::min(s.stripeHigh, top - 0.05f);
      auto at = [&](float y) {
        return std::min(0.5f * s.beam, hb * (1.0f + (flare - 1.0f) * y / top));
      };
      add(at(lo - 0.02f), lo - 0.02f, s.hull);
      add(at(lo), lo, s.stripe);
      add(at(hi), hi, s.stripe);
      add(at(hi + 0.02f), hi + 0.02f, s.hull);
    } else {
      const float y = 0.55f * top;
      add(std::min(0.5f * s.beam, hb * (1.0f + (flare - 1.0f) * 0.55f)), y, s.hull);
      add(std::min(0.5f * s.beam, hb * (1.0f + (flare - 1.0f) * 0.56f)), y + 0.01f, s.hull);
      add(std::min(0.5f * s.beam, hb * (1.0f + (flare - 1.0f) * 0.57f)), y + 0.02f, s.hull);
      add(std::min(0.5f * s.beam, hb * (1.0f + (flare - 1.0f) * 0.58f)), y + 0.03f, s.hull);
    }
    add(std::min(0.5f * s.beam, hb * flare), top, s.hull);
    sections.push_back(std::move(sec));
  }
  b.loft(sections, s.deck);
}

}  // namespace sh
