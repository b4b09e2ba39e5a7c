// Going astern: the signs of U and U_R, the extra hull resistance astern and
// the thrust coefficient of a screw turning astern.
#include <gtest/gtest.h>

#include "MmgRecords.h"

namespace sh::test {
namespace {

struct AsternCase {
  Variant variant;
  float ratio;  // X_H at u = −1 over X_H at u = +1
};

TEST(MmgAstern, HullResistsAsternMoreThanAhead) {
  const AsternCase cases[] = {
      {Variant::Player, -(0.2f + 0.022f) / 0.022f},  // about ten times, opposed
      {Variant::Npc, -8.0f},
      {Variant::SingleScrew, -8.0f},
      {Variant::Copy2, -8.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(variantName(c.variant));
    const Evaluation ahead = evaluateVariant(c.variant, Motion{1.0f});
    const Evaluation astern = evaluateVariant(c.variant, Motion{-1.0f});
    EXPECT_LT(ahead.d.X_H, 0.0f);
    EXPECT_GT(astern.d.X_H, 0.0f);
    EXPECT_NEAR(astern.d.X_H / ahead.d.X_H, c.ratio, 1e-4f);
    EXPECT_FLOAT_EQ(astern.d.U, -1.0f);
    EXPECT_FLOAT_EQ(astern.d.U_R, -1.0f);
    EXPECT_GT(astern.out[slots::du], 0.0f);  // decelerates
  }
}

TEST(MmgAstern, PlayerAsternTermIsMinusPointTwoUSquaredInsideTheBracket) {
  const float u = -0.5f;
  const Evaluation e = evaluateVariant(Variant::Player, Motion{u});
  const float q = 0.5f * 1025.0f * 7.0f * 0.3f * u * std::fabs(u);
  EXPECT_FLOAT_EQ(e.d.X_H, q * (-0.2f * u * u - 0.022f));
}

// The rudder normal force keeps F_N ∝ U_R·|U_R|·sin α_R going astern.
TEST(MmgAstern, RudderNormalForceSignRuleAstern) {
  for (Variant variant : {Variant::Player, Variant::Npc, Variant::Copy2}) {
    SCOPED_TRACE(variantName(variant));
    const Evaluation e = evaluateVariant(variant, Motion{-0.8f, 0.0f, 0.0f, 0.0f, 0.2f});
    const mmg::Detail& d = e.d;
    EXPECT_LT(d.U_R, 0.0f);
    const float F_N =
        0.5f * 1025.0f * d.p.A_R * 2.747f * d.U_R * std::fabs(d.U_R) * std::sin(d.α_R);
    EXPECT_NEAR(d.F_N, F_N, 1e-4f * std::fabs(F_N));
    // Flow from astern: α_R = δ − π, so sin α_R = −sin δ, and U_R·|U_R| < 0.
    EXPECT_GT(d.F_N, 0.0f);
  }
}

struct ThrustCase {
  const char* name;
  Variant variant;
  Motion m;
  float K_T;
};

TEST(MmgAstern, ThrustCoefficientOfAScrewTurningAstern) {
  const float k0 = 0.2931f;
  // J = 2 (limited): K_T = 0.2931 − 0.5506 − 0.554, already negative.
  const float kAt2 = 0.2931f - 0.2753f * 2.0f - 0.1385f * 4.0f;
  const ThrustCase cases[] = {
      {"player at rest, astern: halved and reversed",
       Variant::Player,
       {0, 0, 0, 0, 0, -5},
       -0.5f * k0},
      {"npc at rest, astern: reversed", Variant::Npc, {0, 0, 0, 0, 0, -5}, -k0},
      {"single screw: reversed", Variant::SingleScrew, {0, 0, 0, 0, 0, -5}, -k0},
      {"copy2: reversed", Variant::Copy2, {0, 0, 0, 0, 0, -5}, -k0},
      {"player ahead: kept", Variant::Player, {0, 0, 0, 0, 0, 5}, k0},
      {"player astern, negative K_T kept", Variant::Player, {-10, 0, 0, 0, 0, -0.1f}, kAt2},
      {"npc astern, negative K_T kept", Variant::Npc, {-10, 0, 0, 0, 0, -0.1f}, kAt2},
  };
  for (const auto& c : cases) {
    const Evaluation e = evaluateVariant(c.variant, c.m);
    EXPECT_FLOAT_EQ(e.d.K_T_P, c.K_T) << c.name;
  }
}

}  // namespace
}  // namespace sh::test
