// Limits on v′, r′ and J, and inputs that are not numbers or infinite.
#include <gtest/gtest.h>

#include "MmgRecords.h"

namespace sh::test {
namespace {

// The hull polynomials of the evaluation, written out from v′ and r′.
struct Hull {
  float X, Y, N;
};
Hull hull(float U, float vd, float rd, float L, float d) {
  const float q = 0.5f * 1025.0f * L * d * U * std::fabs(U);
  const float qN = 0.5f * 1025.0f * L * L * d * U * std::fabs(U);
  return {q * (-0.022f - 0.04f * vd * vd + 0.002f * vd * rd + 0.011f * rd * rd +
               0.771f * vd * vd * vd * vd),
          q * (-0.315f * vd + 0.083f * rd - 1.607f * vd * vd * vd + 0.379f * vd * vd * rd -
               0.391f * vd * rd * rd + 0.008f * rd * rd * rd),
          qN * (-0.137f * vd - 0.049f * rd - 0.03f * vd * vd * vd - 0.294f * vd * vd * rd +
                0.055f * vd * rd * rd - 0.013f * rd * rd * rd)};
}

struct LimitCase {
  const char* name;
  Motion m;
  float v_dash, r_dash;  // as the player uses them
};

TEST(MmgLimits, PlayerLimitsNonDimensionalSwayAndYaw) {
  // x_G = 0.25 at scale 1; v = x_G·r puts v_m = 0, so U = u.
  const LimitCase cases[] = {
      {"r' = 30 used as 20",
       {0.1f, 0.25f * 30 * 0.1f / 7, 30 * 0.1f / 7},
       0.25f * 30 * 0.1f / 7 / 0.1f,
       20},
      {"v' = -150 used as -100, r' at -20", {0.01f, -1.5f, -6.0f}, -100, -20},
      {"within limits", {1.0f, 0.25f * 0.3f, 0.3f}, 0.25f * 0.3f, 0.3f * 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Evaluation e = evaluateVariant(Variant::Player, c.m);
    EXPECT_FLOAT_EQ(e.d.v_dash, c.v_dash);
    EXPECT_FLOAT_EQ(e.d.r_dash, c.r_dash);
    const Hull h = hull(e.d.U, c.v_dash, c.r_dash, 7.0f, 0.3f);
    EXPECT_NEAR(e.d.X_H, h.X, 2e-5f * std::fabs(h.X) + 1e-6f);
    EXPECT_NEAR(e.d.Y_H, h.Y, 2e-5f * std::fabs(h.Y) + 1e-6f);
    EXPECT_NEAR(e.d.N_H, h.N, 2e-5f * std::fabs(h.N) + 1e-6f);
  }
}

// Only the player limits v′ and r′: the same r′ = 30 (v_m = 0) is used as it is.
TEST(MmgLimits, OtherVariantsUseUnlimitedRates) {
  struct Geometry {
    Variant variant;
    float x_G, L;
  };
  for (const Geometry g :
       {Geometry{Variant::Copy2, 0.25f, 7.0f}, Geometry{Variant::Npc, 1.875f, 52.5f},
        Geometry{Variant::SingleScrew, 1.875f, 52.5f}}) {
    SCOPED_TRACE(variantName(g.variant));
    const float r = 30.0f * 0.1f / g.L;
    const Evaluation e = evaluateVariant(g.variant, Motion{0.1f, g.x_G * r, r});
    EXPECT_NEAR(e.d.r_dash, 30.0f, 1e-4f);
    const Hull h = hull(e.d.U, e.d.v_dash, e.d.r_dash, g.L, e.d.p.d);
    EXPECT_NEAR(e.d.N_H, h.N, 2e-5f * std::fabs(h.N));
  }
}

TEST(MmgLimits, AdvanceRatioLimitedExceptOnTheBench) {
  // Slow revolutions at speed: J far above 2.
  const Motion m{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.05f};
  const Evaluation npc = evaluateVariant(Variant::Npc, m);
  const Evaluation player = evaluateVariant(Variant::Player, m);
  const Evaluation copy2 = evaluateVariant(Variant::Copy2, m);
  EXPECT_EQ(npc.d.J_P, 2.0f);
  EXPECT_EQ(player.d.J_P, 2.0f);
  const float J = 1.0f * (1.0f - 0.4f) / (0.05f * 0.216f);
  EXPECT_FLOAT_EQ(copy2.d.J_P, J);
  // The unlimited J enters K_T and F_t.
  EXPECT_FLOAT_EQ(copy2.d.K_T_P, 0.2931f - 0.2753f * J - 0.1385f * J * J);
  EXPECT_FLOAT_EQ(copy2.d.F_t_P, 0.8411f - 2.314f * J - 2.712f * J * J);
  EXPECT_FLOAT_EQ(copy2.d.X_P,
                  copy2.d.F_t_P * 1025.0f * copy2.d.K_T_P * 0.0025f * std::pow(0.216f, 4.0f));
}

struct BadInput {
  const char* name;
  int slot;  // in the short layouts; the player record uses the same slot numbers 0-2, 5-7
  float value;
};

const BadInput kBadInputs[] = {
    {"u NaN", 0, kNaN}, {"u +inf", 0, kInf}, {"u -inf", 0, -kInf}, {"v NaN", 1, kNaN},
    {"v inf", 1, kInf}, {"r NaN", 2, kNaN},  {"r -inf", 2, -kInf}, {"ψ NaN", 5, kNaN},
    {"δ inf", 6, kInf}, {"n NaN", 7, kNaN},  {"n -inf", 7, -kInf},
};

TEST(MmgLimits, BadInputsDoNotEscapeTheRecordAndFollowTheNaNRules) {
  for (const auto& b : kBadInputs) {
    SCOPED_TRACE(b.name);
    // Player: β becomes 0, v′ and r′ their upper limit, J becomes 2.
    auto in = playerRecord();
    setMotion(in.data(), Motion{0.5f, 0.01f, 0.01f, 0.0f, 0.1f, 3.0f});
    in[b.slot] = b.value;
    Guarded<slots::kOutput> out;
    mmg::Detail d;
    mmg::evaluatePlayerDetail(in.data(), out.data(), d);
    EXPECT_TRUE(in.guardIntact());
    EXPECT_TRUE(out.guardIntact());
    EXPECT_TRUE(std::isfinite(out[slots::β]));
    EXPECT_TRUE(std::isfinite(d.v_dash) && std::fabs(d.v_dash) <= 100.0f);
    EXPECT_TRUE(std::isfinite(d.r_dash) && std::fabs(d.r_dash) <= 20.0f);
    EXPECT_TRUE(std::isfinite(d.J_P) && std::fabs(d.J_P) <= 2.0f);
    EXPECT_EQ(out[slots::dδ], 0.0f);
    EXPECT_EQ(out[slots::dnpm], 0.0f);

    // Npc: β becomes 0; J limited; slot 7 untouched.
    Guarded<slots::kNpcInput> nin;
    setMotion(nin.data(), Motion{0.5f, 0.01f, 0.01f, 0.0f, 0.1f, 3.0f});
    nin[b.slot] = b.value;
    Guarded<slots::kOutput> nout;
    nout[slots::dnpm] = 42.0f;
    mmg::evaluateNpcDetail(nin.data(), 0.0f, nout.data(), d);
    EXPECT_TRUE(nout.guardIntact());
    EXPECT_EQ(nout[slots::dnpm], 42.0f);
    EXPECT_TRUE(std::isfinite(nout[slots::β]));
    EXPECT_TRUE(!std::isnan(d.J_P) && std::fabs(d.J_P) <= 2.0f);

    // Bench: the NaN is kept, but nothing is written past the 8 slots.
    Guarded<slots::kBench> bout;
    mmg::evaluateCopy2(nin.data(), bout.data());
    EXPECT_TRUE(bout.guardIntact());
  }
}

TEST(MmgLimits, PlayerNaNSpeedGivesUpperLimits) {
  auto in = playerRecord();
  setMotion(in.data(), Motion{kNaN, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f});
  std::array<float, slots::kOutput> out{};
  mmg::Detail d;
  mmg::evaluatePlayerDetail(in.data(), out.data(), d);
  EXPECT_EQ(d.β, 0.0f);
  EXPECT_EQ(d.v_dash, 100.0f);
  EXPECT_EQ(d.r_dash, 20.0f);
  EXPECT_EQ(d.J_P, 2.0f);
}

}  // namespace
}  // namespace sh::test
