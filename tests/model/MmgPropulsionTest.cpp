// Propeller thrust and deduction, propeller walk, the twin-screw moment, the
// rudder inflow of one or two screws and the bow thruster.
#include <gtest/gtest.h>

#include "MmgRecords.h"

namespace sh::test {
namespace {

// Straight ahead (β = 0, r′ = 0, so w_P = 0.4): the revolutions that give J.
float revolutionsFor(float J, float u, float D_p) {
  return u * 0.6f / (J * D_p);
}

TEST(MmgPropulsion, ThrustDeductionChangesSignAboveJ0_2749) {
  struct Case {
    float J;
    bool thrustAhead;
  };
  for (const Case c : {Case{0.1f, true}, Case{0.27f, true}, Case{0.3f, false}, Case{0.5f, false}}) {
    SCOPED_TRACE(c.J);
    const float n = revolutionsFor(c.J, 1.0f, 0.216f);
    const Evaluation e = evaluateVariant(Variant::Player, Motion{1.0f, 0, 0, 0, 0, n});
    EXPECT_NEAR(e.d.J_P, c.J, 1e-5f);
    EXPECT_GT(e.d.K_T_P, 0.0f);
    EXPECT_FLOAT_EQ(e.d.F_t_P, 0.8411f - 2.314f * e.d.J_P - 2.712f * e.d.J_P * e.d.J_P);
    EXPECT_EQ(e.d.X_P_P > 0.0f, c.thrustAhead);
  }
  // J = 0.3: 0.8411 − 0.6942 − 0.2441.
  const float n = revolutionsFor(0.3f, 1.0f, 0.216f);
  EXPECT_NEAR(evaluateVariant(Variant::Player, Motion{1.0f, 0, 0, 0, 0, n}).d.F_t_P, -0.0972f,
              1e-4f);
}

struct WalkCase {
  const char* name;
  Variant variant;
  float n;
  float Y_W, N_W;
};

TEST(MmgPropulsion, PropellerWalkAstern) {
  const WalkCase cases[] = {
      {"npc n = -20", Variant::Npc, -20, -40, 60},
      {"single screw n = -20", Variant::SingleScrew, -20, -400000, 1800000},
      {"copy2 n = -20", Variant::Copy2, -20, -40, 60},
      {"player single screw n = -20 (s = 1)", Variant::Player, -20, -0.02f * 400, 0.005f * 400},
      {"npc ahead: none", Variant::Npc, 20, 0, 0},
  };
  for (const auto& c : cases) {
    const Evaluation e = evaluateVariant(c.variant, Motion{0, 0, 0, 0, 0, c.n});
    EXPECT_FLOAT_EQ(e.d.Y_W, c.Y_W) << c.name;
    EXPECT_FLOAT_EQ(e.d.N_W, c.N_W) << c.name;
  }
}

mmg::Detail playerScrews(float scale, float y_P, float n_P, float n_S, float u = 0.0f) {
  auto in = playerRecord(scale);
  setMotion(in.data(), Motion{u, 0, 0, 0, 0, n_P});
  in[slots::npm2] = n_S;
  in[slots::y_P] = y_P;
  std::array<float, slots::kOutput> out{};
  mmg::Detail d;
  mmg::evaluatePlayerDetail(in.data(), out.data(), d);
  return d;
}

TEST(MmgPropulsion, PlayerWalkScalesWithScale) {
  const mmg::Detail d = playerScrews(2.5f, 0.0f, -8.0f, 0.0f);
  EXPECT_FLOAT_EQ(d.Y_W, -0.02f * 2.5f * 64.0f);
  EXPECT_FLOAT_EQ(d.N_W, 0.005f * 2.5f * 64.0f);
}

TEST(MmgPropulsion, TwinScrews) {
  // Equal revolutions ahead: the thrusts cancel in the moment.
  const mmg::Detail ahead = playerScrews(2.0f, 3.0f, 6.0f, 6.0f, 0.5f);
  EXPECT_GT(ahead.X_P_P, 0.0f);
  EXPECT_EQ(ahead.X_P_P, ahead.X_P_S);
  EXPECT_EQ(ahead.N_W, 0.0f);
  EXPECT_EQ(ahead.Y_W, 0.0f);
  EXPECT_FLOAT_EQ(ahead.X_P, 2.0f * ahead.X_P_P);
  // Port ahead, starboard astern: the moment of the thrust difference plus
  // the starboard screw's walk.
  const mmg::Detail split = playerScrews(2.0f, 3.0f, 6.0f, -6.0f, 0.0f);
  EXPECT_FLOAT_EQ(split.N_W, 3.0f * split.X_P_P - 3.0f * split.X_P_S);
  EXPECT_GT(split.N_W, 0.0f);
  EXPECT_FLOAT_EQ(split.Y_W, 0.02f * 2.0f * 36.0f);
  // Both astern on a twin-screw ship: no single-screw yaw rule.
  const mmg::Detail astern = playerScrews(2.0f, 3.0f, -6.0f, -6.0f, 0.0f);
  EXPECT_EQ(astern.Y_W, 0.0f);
  EXPECT_EQ(astern.N_W, 0.0f);
}

TEST(MmgPropulsion, RudderSeesTheMeanOfBothScrewsWhereTheStarboardValueIsPositive) {
  // Single screw ahead with slot npm2 at 0: the starboard value is u itself.
  const mmg::Detail single = playerScrews(1.0f, 0.0f, 10.0f, 0.0f, 0.5f);
  EXPECT_FLOAT_EQ(single.u_R_S, 0.5f);
  EXPECT_GT(single.u_R_P, 0.5f);
  EXPECT_FLOAT_EQ(single.u_R, (single.u_R_P + 0.5f) / 2.0f);
  // Going astern the starboard value is negative: the port value alone.
  const mmg::Detail astern = playerScrews(1.0f, 0.0f, -10.0f, 0.0f, -0.5f);
  EXPECT_EQ(astern.u_R, astern.u_R_P);
  EXPECT_FLOAT_EQ(astern.u_R, -0.5f);
  // Twin screws ahead at equal revolutions: their common value.
  const mmg::Detail twin = playerScrews(1.0f, 3.0f, 10.0f, 10.0f, 0.5f);
  EXPECT_FLOAT_EQ(twin.u_R, twin.u_R_P);
  // Single-screw variants: the one screw's value.
  const Evaluation npc = evaluateVariant(Variant::Npc, Motion{3.0f, 0, 0, 0, 0, 10.0f});
  EXPECT_EQ(npc.d.u_R, npc.d.u_R_P);
  EXPECT_GT(npc.d.u_R, 3.0f);
}

TEST(MmgPropulsion, RudderInflowOfAScrewAhead) {
  const Evaluation e = evaluateVariant(Variant::Copy2, Motion{0.8f, 0, 0, 0, 0, 10.0f});
  const float J = e.d.J_P, K_T = e.d.K_T_P, η = 0.216f / 0.345f;
  const float slip = std::sqrt(1.0f + 8.0f * K_T / (3.14159265f * J * J)) - 1.0f;
  const float u_R =
      0.8f * 0.6f * 1.09f * std::sqrt(η * (1 + 0.5f * slip) * (1 + 0.5f * slip) + (1 - η));
  EXPECT_FLOAT_EQ(e.d.u_R, u_R);
}

struct BowCase {
  Variant variant;
  float T_bt;
  float lever, force;  // dr = lever·force / I
};

TEST(MmgPropulsion, BowThrusterAloneTurnsWithoutSway) {
  const BowCase cases[] = {
      {Variant::Player, 100.0f, 0.4f * 7.0f, 0.4f * 1.0f * 100.0f},  // scale 1
      {Variant::Npc, 100.0f, 21.0f, 100.0f},                         // adds 2100 / I
      {Variant::SingleScrew, -50.0f, 21.0f, -50.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(variantName(c.variant));
    const Evaluation e = evaluateVariant(c.variant, Motion{}, c.T_bt);
    EXPECT_FLOAT_EQ(e.out[slots::dr], c.lever * c.force / e.d.I);
    EXPECT_EQ(e.out[slots::dv], 0.0f);
    EXPECT_EQ(e.out[slots::du], 0.0f);
  }
  // The bench has no bow thruster.
  EXPECT_EQ(evaluateVariant(Variant::Copy2, Motion{}, 100.0f).out[slots::dr], 0.0f);
}

TEST(MmgPropulsion, ExternalForceOnlyOnThePlayer) {
  auto in = playerRecord();
  in[slots::X_T] = 500.0f;
  std::array<float, slots::kOutput> out{};
  mmg::Detail d;
  mmg::evaluatePlayerDetail(in.data(), out.data(), d);
  EXPECT_EQ(d.X, -500.0f);
  EXPECT_FLOAT_EQ(out[slots::du], -500.0f / (d.p.m + d.p.m_x));
}

}  // namespace
}  // namespace sh::test
