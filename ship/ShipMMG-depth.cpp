// The water under the player ship: depth, the shallow-water model, squat and
// under-keel clearance, the bank effect and the bottom.
//
// Frames. The depth map and the ship's node are in scene metres; the model
// runs at one seventh of the scene's lengths (ShipMMG.h). Squat is a
// dimensional formula in metres and knots, so it is worked in the player's
// frame, the read-out's: its knots are scene speed × 0.4, its metres those
// that speed covers on the "1X" clock (simulated seconds × 10), so one scene
// metre reads as 0.4 · 0.5144 · 10 = 2.0576 player-frame metres.
#include <cmath>

#include "model/Squat.h"
#include "platform/core/Scene.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

// The player frame's metres per scene metre, as game/PlayerUnits.h holds
// them (ship/ sits below game/ and cannot include it).
constexpr float kPlayerMetresPerSceneMetre = 0.4f * 0.5144f * 10.0f;
constexpr float kKnotsPerSceneSpeed = 0.4f;
// The bank search abeam: every 3 scene metres out to 180 from the side.
constexpr float kBankStep = 3.0f;
constexpr int kBankSteps = 60;
constexpr int kSweep = 4;
// Bottom friction while aground, per unit of speed over ground and second
// (the quays' scraping rule), and at least this much.
constexpr float kLeastGrip = 0.5f;

}  // namespace

// The bank on one side, kept from step to step: the sample found last time
// is checked and walked in or out as the ship moves, and each step a block of
// kSweep samples further along the ray is looked at as well, so that a bank
// rising nearer than the one followed is found within kBankSteps / kSweep
// steps. Costs a few lookups a step instead of the whole ray.
float ShipMMG::trackBank(BankTrack& t, Vec2 mid, Vec2 side, float halfBeam, float draught) {
  auto bank = [&](int k) {
    const Vec2 p = mid + (halfBeam + k * kBankStep) * side;
    return depthmap->sampleAt(p.x, p.y) <= draught;
  };
  int k = t.step;
  if (k > 0) {
    if (bank(k)) {
      while (k > 1 && bank(k - 1)) --k;
    } else {
      while (k < kBankSteps && !bank(k)) ++k;
      if (!bank(k)) k = 0;
    }
  }
  for (int i = 0; i < kSweep; ++i) {
    const int j = 1 + (t.sweep + i) % kBankSteps;
    if ((k == 0 || j < k) && bank(j)) {
      k = j;
      while (k > 1 && bank(k - 1)) --k;
    }
  }
  t.sweep = (t.sweep + kSweep) % kBankSteps;
  t.step = k;
  return k > 0 ? k * kBankStep : INFINITY;
}

// Looks up the depth at bow, midship and stern, and readies the model's
// shallow water for this step (none in deep water or without a map).
void ShipMMG::sampleWater() {
  mmg.shallow = nullptr;
  if (!depthmap) return;
  const float* in = inputState.data();
  const float length = 49.0f * scale, beam = 7.0f * scale * in[slots::B];
  const float draught = 7.0f * scale * in[slots::d];
  const Vec2 mid(y, x), ahead(std::sin(ψ), std::cos(ψ)), starboard(ahead.y, -ahead.x);
  const Vec2 bow = mid + 0.45f * length * ahead, stern = mid - 0.45f * length * ahead;
  water.bow = depthmap->depthAt(bow.x, bow.y);
  water.midship = depthmap->depthAt(mid.x, mid.y);
  water.stern = depthmap->depthAt(stern.x, stern.y);
  water.draught = draught;
  // An end over land (0) is against a quay, a lock wall or a shore, where the
  // colliders, not the bottom, stop her: that end has midship's water.
  if (water.bow == 0.0f) water.bow = water.midship;
  if (water.stern == 0.0f) water.stern = water.midship;

  // The model sees the mean depth along the hull, through a table of the
  // corrections for this hull, made again when the ship type changes.
  const float h = (water.bow + water.midship + water.stern) / 3.0f;
  const mmg::HullForm hull{7.0f * scale, scale * in[slots::B], scale * in[slots::d],
                           in[slots::C_b]};
  if (!shallowTable_ || hull.L != tableHull_.L || hull.B != tableHull_.B ||
      hull.T != tableHull_.T || hull.C_b != tableHull_.C_b) {
    shallowTable_.emplace(hull);
    tableHull_ = hull;
  }
  if (draught > 0.0f && shallowTable_->lookup(h / draught, shallow_)) mmg.shallow = &shallow_;

  // Banks abeam: the first sample each side, out from the ship's side,
  // where the water is no deeper than the draught.
  const float toStarboard = trackBank(bankStarboard_, mid, starboard, 0.5f * beam, draught);
  const float toPort = trackBank(bankPort_, mid, -starboard, 0.5f * beam, draught);

  // Squat in the player's frame; the blockage's width is the waterway's
  // between the banks found, open water where there are none.
  const float P = kPlayerMetresPerSceneMetre;
  mmg::SquatInput sq;
  sq.C_b = in[slots::C_b];
  sq.B = beam * P;
  sq.T = draught * P;
  sq.h = water.midship * P;
  sq.W = std::isfinite(toStarboard + toPort) ? (toStarboard + toPort + beam) * P : 0.0f;
  sq.V_k = u * kKnotsPerSceneSpeed;
  const mmg::Sinkage s = mmg::squatAtEnds(sq.C_b, mmg::barrassSquat(sq));
  water.squatBow = s.bow / P;
  water.squatStern = s.stern / P;
  water.clearanceBow = water.bow - draught - water.squatBow;
  water.clearanceStern = water.stern - draught - water.squatStern;

  // Bank effect in the model's frame (a seventh of the scene's lengths).
  mmg::BankInput b;
  b.L = 7.0f * scale;
  b.B = scale * in[slots::B];
  b.T = scale * in[slots::d];
  b.h = h / 7.0f;
  b.V = in[slots::u];
  b.portDistance = toPort / 7.0f;
  b.starboardDistance = toStarboard / 7.0f;
  const mmg::BankForce f = mmg::bankEffect(b);
  water.bankY = f.Y;
  water.bankN = f.N;
}

// After the model: the bank's sway and yaw increments join the model's, and
// a keel on the bottom grounds her.
void ShipMMG::feelBottom(float dt) {
  float* out = outputState.data();
  if (water.bankY != 0.0f || water.bankN != 0.0f) {
    const mmg::SwayYawMass m = mmg::playerMasses(inputState.data());
    out[slots::dv] += water.bankY / m.sway * dt;
    out[slots::dr] += water.bankN / m.yaw * dt;
  }
  const bool touching = bottomContact && water.leastClearance() <= 0.0f;
  if (touching && !water.aground) {
    // Touching bottom is a contact: the contact rule's damage at her speed.
    damage += sog * sog / 300.0f;
    water.aground = true;
    if (damage >= 1.0f) {
      wreck("aground");
      return;
    }
  }
  water.aground = touching;
  if (!touching) return;
  // The bottom holds her: surge, sway and yaw bleed away in proportion to
  // her speed, as along a quay, and never slower than kLeastGrip per second.
  const float grip = std::fmin(1.0f, (std::fmax(sog, kLeastGrip)) * dt);
  out[slots::du] -= u / 7.0f * grip;
  out[slots::dv] -= v / 7.0f * grip;
  out[slots::dr] -= r * grip;
}

}  // namespace sh
