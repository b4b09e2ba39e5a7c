// The model at rest and at zero speed with a yaw rate: no hull or rudder
// force, only the inertial coupling of the equations of motion.
#include <gtest/gtest.h>

#include "MmgRecords.h"

namespace sh::test {
namespace {

TEST(MmgRest, EveryOutputOfEveryVariantIsZero) {
  for (Variant v : {Variant::Player, Variant::Npc, Variant::SingleScrew, Variant::Copy2}) {
    const Evaluation e = evaluateVariant(v, Motion{});
    for (int i = 0; i < slots::kOutput; ++i)
      EXPECT_EQ(e.out[i], 0.0f) << variantName(v) << " slot " << i;
  }
}

TEST(MmgRest, Copy3AndVopyAtRestAreZero) {
  // A fixed-input record of zeros except the masses keeps the division finite.
  std::array<float, slots::kFixedInput> fixed{};
  fixed[51] = 3351.75f;   // m
  fixed[50] = 10264.73f;  // I_zG
  fixed[23] = 1025.0f;    // ρ
  fixed[49] = 0.6261f;    // η
  std::array<float, slots::kBench> in{}, out{};
  out.fill(7.0f);
  mmg::evaluateCopy3(in.data(), fixed.data(), out.data());
  for (float o : out) EXPECT_EQ(o, 0.0f);

  mmg::Particulars p{7,        0.25f,    0.46f,     0.216f,  0.0539f, 3351.75f, 254.14f,
                     2576.04f, 6226.39f, 10264.73f, 0.6261f, -3.5f,   -3.248f};
  std::array<float, 8> X{}, dX{};
  mmg::evaluateVopy(mmg::kKvlcc2, p, X.data(), dX.data(), nullptr);
  for (float o : dX) EXPECT_EQ(o, 0.0f);
}

// u = 0 and v = x_G·r: the ship turns about its midship.
TEST(MmgRest, ZeroSpeedWithYawRateGivesOnlyInertialCoupling) {
  const float r = 0.05f;
  for (Variant variant : {Variant::Player, Variant::Npc, Variant::Copy2}) {
    SCOPED_TRACE(variantName(variant));
    // The first evaluation gives the particulars, for x_G.
    const float x_G = evaluateVariant(variant, Motion{}).d.p.x_G;
    const Motion m{0.0f, x_G * r, r, 0.0f, 0.0f, 0.0f};
    const Evaluation e = evaluateVariant(variant, m);
    const mmg::Detail& d = e.d;
    EXPECT_EQ(d.v_m, 0.0f);
    EXPECT_EQ(d.U, 0.0f);
    EXPECT_EQ(d.β, 0.0f);
    EXPECT_EQ(d.v_dash, 0.0f);
    EXPECT_EQ(d.r_dash, 0.0f);
    EXPECT_EQ(d.U_R, 0.0f);
    EXPECT_EQ(d.X_H, 0.0f);
    EXPECT_EQ(d.Y_H, 0.0f);
    EXPECT_EQ(d.N_H, 0.0f);
    EXPECT_EQ(d.F_N, 0.0f);
    EXPECT_EQ(d.X, 0.0f);
    EXPECT_EQ(d.Y, 0.0f);
    EXPECT_EQ(d.N, 0.0f);

    const mmg::Particulars& p = d.p;
    const float v = m.v, mm = p.m;
    const float I = p.I_zG + p.J_z + x_G * x_G * mm;
    const float du = ((mm + p.m_y) * v * r + x_G * mm * r * r) / (mm + p.m_x);
    EXPECT_FLOAT_EQ(e.out[slots::du], du);
    EXPECT_GT(e.out[slots::du], 0.0f);
    // With u = 0 and no forces the sway and yaw accelerations vanish.
    EXPECT_EQ(e.out[slots::dv], 0.0f);
    EXPECT_EQ(e.out[slots::dr], 0.0f);
    EXPECT_FLOAT_EQ(d.I, I);
    EXPECT_FLOAT_EQ(e.out[slots::dy], v);
    EXPECT_FLOAT_EQ(e.out[slots::dψ], r);
  }
}

// sgn(0) = +1: at u = 0 a pure sway gives a positive total speed.
TEST(MmgRest, PureSwayAtZeroSurgeHasPositiveSpeed) {
  const Evaluation e = evaluateVariant(Variant::Player, Motion{0.0f, 0.3f, 0.0f});
  EXPECT_FLOAT_EQ(e.d.U, 0.3f);
  EXPECT_FLOAT_EQ(e.d.β, -1.5707964f);
  EXPECT_FLOAT_EQ(e.d.v_dash, 1.0f);
  EXPECT_EQ(e.out[slots::β], e.d.β);
}

// v′ divides the sway at the centre of gravity, not at midship.
TEST(MmgRest, NonDimensionalSwayUsesCentreOfGravitySway) {
  const Motion m{1.0f, 0.1f, 0.2f};
  const Evaluation e = evaluateVariant(Variant::Player, m);
  const float v_m = m.v - 0.25f * m.r;
  const float U = std::sqrt(m.u * m.u + v_m * v_m);
  EXPECT_FLOAT_EQ(e.d.v_m, v_m);
  EXPECT_FLOAT_EQ(e.d.U, U);
  EXPECT_FLOAT_EQ(e.d.v_dash, m.v / U);
  EXPECT_FLOAT_EQ(e.d.r_dash, m.r * 7.0f / U);
  EXPECT_FLOAT_EQ(e.d.β, std::asin(-v_m / U));
}

}  // namespace
}  // namespace sh::test
