#pragma once
// The six variants of the model as switches of the one algorithm in
// MmgCore.h, and the particulars each variant uses. Internal to model/.
#include "model/MmgCore.h"

namespace sh::mmg::core {

// ShipMMG: two screws, limits on v′, r′ and J, astern thrust halved, astern
// hull term inside the bracket, propeller walk scaled by s, stern-tug force,
// bow thruster scaled by s.
struct PlayerTraits {
  static constexpr bool kLimitRates = true;
  static constexpr bool kBetaNaNToZero = true;
  static constexpr bool kLimitJ = true;
  static constexpr float kAsternKT = -0.5f;
  static constexpr bool kTwin = true;
  static constexpr AsternHull kAstern = AsternHull::Bracket;
  static constexpr float kWalkY = 0.0f, kWalkN = 0.0f;  // twin rule instead
  static constexpr bool kExternalForce = true;
  static constexpr BowThruster kBow = BowThruster::Scaled;
  static constexpr bool kDoubleMath = false;
};

// Single-screw variants share everything but the walk, the bow thruster, the
// limit on J and the β rule. The walk's two factors come as a type (Walk::kY,
// Walk::kN): float template arguments are newer than some compilers the
// browser build meets.
template <class Walk, bool LimitJ, bool BetaNaNToZero, BowThruster Bow, bool DoubleMath>
struct SingleTraits {
  static constexpr bool kLimitRates = false;
  static constexpr bool kBetaNaNToZero = BetaNaNToZero;
  static constexpr bool kLimitJ = LimitJ;
  static constexpr float kAsternKT = -1.0f;
  static constexpr bool kTwin = false;
  static constexpr AsternHull kAstern = AsternHull::Times8;
  static constexpr float kWalkY = Walk::kY, kWalkN = Walk::kN;
  static constexpr bool kExternalForce = false;
  static constexpr BowThruster kBow = Bow;
  static constexpr bool kDoubleMath = DoubleMath;
};

struct SmallWalk {
  static constexpr float kY = 0.1f, kN = 0.15f;
};
struct SingleScrewWalk {
  static constexpr float kY = 1000.0f, kN = 4500.0f;
};

using NpcTraits = SingleTraits<SmallWalk, true, true, BowThruster::Fixed, false>;
using SingleScrewTraits = SingleTraits<SingleScrewWalk, true, true, BowThruster::Fixed, false>;
using BenchTraits = SingleTraits<SmallWalk, false, false, BowThruster::None, false>;
// ShipMMGvopy evaluates in single precision throughout.
using VopyTraits = SingleTraits<SmallWalk, false, false, BowThruster::None, false>;

// Added masses, inertia and force positions from the main particulars:
// m_x = ½ρ·L²·d·m_x′ (likewise m_y, J_z with L⁴), I_zG = m·(0.25·L)².
constexpr Particulars derive(float L, float x_G, float d, float D_p, float A_R, float m, float η,
                             const Coefficients& c = kKvlcc2) {
  const float halfρ = 0.5f * c.ρ;
  const float L2 = L * L;
  const double L2d = static_cast<double>(L) * L;  // exact
  const float L4 = static_cast<float>(L2d * L2d);
  const float k = 0.25f * L;
  return Particulars{L,
                     x_G,
                     d,
                     D_p,
                     A_R,
                     m,
                     halfρ * L2 * d * c.m_x_dash,
                     halfρ * L2 * d * c.m_y_dash,
                     halfρ * L4 * d * c.J_z_dash,
                     m * (k * k),
                     η,
                     c.x_R_dash * L,
                     c.x_H_dash * L};
}

// ShipMMGNPC and ShipMMG1: the 7 m model at 7.5-fold size, with the rudder
// area grown once by 7.5 and η taken from the unscaled rudder span.
inline constexpr Particulars kNpcParticulars =
    derive(52.5f, 1.875f, 3.45f, 1.62f, 0.0539f * 7.5f, 1432360.125f, 1.62f / kH_R);

// ShipMMGcopy2: the 7 m model itself (m = ρ·3.27).
inline constexpr Particulars kCopy2Particulars =
    derive(7.0f, 0.25f, 0.46f, 0.216f, 0.0539f, 1025.0f * 3.27f, 0.216f / kH_R);

// ShipMMG: the model ship scaled by slot `scale` (the rudder area once, like a length).
inline Particulars playerParticulars(const float* in) {
  const float s = in[3];
  const float L = 7.0f * s;
  const float d = s * in[9], D_p = s * in[10], A_R = s * in[11], C_b = in[12], B = s * in[13];
  const float m = kKvlcc2.ρ * C_b * L * B * d;
  return derive(L, 0.25f * s, d, D_p, A_R, m, D_p / kH_R);
}

}  // namespace sh::mmg::core
