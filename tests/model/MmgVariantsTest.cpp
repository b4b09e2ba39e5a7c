// What each variant writes, the particulars of the fixed variants, and the
// bench variants that read their particulars from records and fields.
#include <gtest/gtest.h>

#include "MmgRecords.h"
#include "model/MmgVariants.h"

namespace sh::test {
namespace {

const Motion kTurning{0.6f, -0.02f, 0.03f, 0.4f, 0.2f, 9.0f};

TEST(MmgVariants, OutputSlotsWrittenPerVariant) {
  constexpr float kUntouched = 77.0f;
  auto filled = [] {
    Guarded<slots::kOutput> o;
    for (int i = 0; i < slots::kOutput; ++i) o[i] = kUntouched;
    return o;
  };
  std::array<float, slots::kNpcInput> shortIn{};
  setMotion(shortIn.data(), kTurning);
  auto playerIn = playerRecord();
  setMotion(playerIn.data(), kTurning);

  auto p = filled();
  mmg::evaluatePlayer(playerIn.data(), p.data());
  for (int i = 0; i < slots::kOutput; ++i) EXPECT_NE(p[i], kUntouched) << "player slot " << i;
  EXPECT_EQ(p[slots::dδ], 0.0f);
  EXPECT_EQ(p[slots::dnpm], 0.0f);

  for (auto eval : {&mmg::evaluateNpc, &mmg::evaluateSingleScrew}) {
    auto n = filled();
    eval(shortIn.data(), 0.0f, n.data());
    for (int i = 0; i < slots::kOutput; ++i) {
      if (i == slots::dnpm)
        EXPECT_EQ(n[i], kUntouched);
      else
        EXPECT_NE(n[i], kUntouched) << "npc slot " << i;
    }
    EXPECT_TRUE(n.guardIntact());
  }

  auto b = filled();
  mmg::evaluateCopy2(shortIn.data(), b.data());
  for (int i = 0; i < slots::kBench; ++i) EXPECT_NE(b[i], kUntouched) << "copy2 slot " << i;
  EXPECT_EQ(b[slots::β], kUntouched);  // an 8-slot record ends before β
}

TEST(MmgVariants, KinematicsAndHeadingRate) {
  const Evaluation e = evaluateVariant(Variant::Npc, kTurning);
  const float c = std::cos(kTurning.ψ), s = std::sin(kTurning.ψ);
  EXPECT_FLOAT_EQ(e.out[slots::dx], kTurning.u * c - kTurning.v * s);
  EXPECT_FLOAT_EQ(e.out[slots::dy], kTurning.u * s + kTurning.v * c);
  EXPECT_EQ(e.out[slots::dψ], kTurning.r);
}

TEST(MmgVariants, FixedParticulars) {
  const mmg::Particulars n = evaluateVariant(Variant::Npc, Motion{}).d.p;
  EXPECT_EQ(n.L_pp, 52.5f);
  EXPECT_EQ(n.x_G, 1.875f);
  EXPECT_EQ(n.d, 3.45f);
  EXPECT_EQ(n.D_p, 1.62f);
  EXPECT_FLOAT_EQ(0.5f * 1025.0f * n.A_R * 2.747f, 569.1183f);
  EXPECT_EQ(n.m, 1432360.125f);
  EXPECT_FLOAT_EQ(n.I_zG, 1432360.125f * 13.125f * 13.125f);
  EXPECT_FLOAT_EQ(n.η, 4.695652f);
  EXPECT_EQ(n.x_R, -26.25f);
  EXPECT_FLOAT_EQ(n.x_H, -0.464f * 52.5f);
  // ρ·C_b·L·B·d in the order of the scaled bench ship gives the same mass.
  const float L = 7 * 7.5f, B = 1.27f * 7.5f, d = 0.46f * 7.5f;
  EXPECT_EQ(1025.0f * (L * B * d * 0.81f), n.m);

  const mmg::Particulars c = evaluateVariant(Variant::Copy2, Motion{}).d.p;
  EXPECT_EQ(c.L_pp, 7.0f);
  EXPECT_EQ(c.m, 3351.75f);
  EXPECT_FLOAT_EQ(c.I_zG, 3351.75f * 1.75f * 1.75f);
  EXPECT_FLOAT_EQ(c.η, 0.62608695f);
  EXPECT_NEAR(c.m_x, 254.14f, 0.01f);
  EXPECT_NEAR(c.m_y, 2576.04f, 0.01f);
  EXPECT_NEAR(c.J_z, 6226.39f, 0.01f);
}

TEST(MmgVariants, PlayerParticularsFollowTheScale) {
  auto in = playerRecord(1.5f);
  std::array<float, slots::kOutput> out{};
  mmg::Detail d;
  mmg::evaluatePlayerDetail(in.data(), out.data(), d);
  EXPECT_FLOAT_EQ(d.p.L_pp, 10.5f);
  EXPECT_FLOAT_EQ(d.p.x_G, 0.375f);
  EXPECT_FLOAT_EQ(d.p.d, 0.45f);
  EXPECT_FLOAT_EQ(d.p.A_R, 0.0539f * 1.5f);  // grows with s, not s²
  EXPECT_FLOAT_EQ(d.p.m, 1025.0f * 0.81f * 10.5f * 1.905f * 0.45f);
  EXPECT_FLOAT_EQ(d.p.I_zG, d.p.m * (0.25f * 10.5f) * (0.25f * 10.5f));
  EXPECT_FLOAT_EQ(d.p.η, 0.324f / 0.345f);
}

// A fixed-input record filled from the copy2 particulars makes copy3 compute
// exactly what copy2 computes: copy3 reads everything from its record.
std::array<float, slots::kFixedInput> fixedInputOf(const mmg::Particulars& p, float B, float H_R) {
  const mmg::Hull hull{p.L_pp, B, p.d, p.m / mmg::kKvlcc2.ρ, p.x_G, 0.81f, p.D_p, H_R, p.A_R};
  std::array<float, slots::kFixedInput> f{};
  mmg::packFixedInput(hull, p, mmg::kKvlcc2, f.data());
  return f;
}

TEST(MmgVariants, Copy3ReadsItsFixedInputRecord) {
  const auto fixed = fixedInputOf(mmg::core::kCopy2Particulars, 1.27f, 0.345f);
  for (const Motion& m : {kTurning, Motion{-0.4f, 0.05f, -0.1f, 2.0f, -0.3f, -6.0f}, Motion{}}) {
    std::array<float, slots::kBench> in{};
    setMotion(in.data(), m);
    Guarded<slots::kBench> a, b;
    mmg::evaluateCopy2(in.data(), a.data());
    mmg::evaluateCopy3(in.data(), fixed.data(), b.data());
    for (int i = 0; i < slots::kBench; ++i) EXPECT_EQ(a[i], b[i]) << "slot " << i;
    EXPECT_TRUE(b.guardIntact());
  }
  // And a changed coefficient in the record changes the result.
  auto altered = fixed;
  altered[32] = -0.5f;  // Y_v_dash
  std::array<float, slots::kBench> in{}, a{}, b{};
  setMotion(in.data(), kTurning);
  mmg::evaluateCopy3(in.data(), fixed.data(), a.data());
  mmg::evaluateCopy3(in.data(), altered.data(), b.data());
  EXPECT_NE(a[slots::dv], b[slots::dv]);
}

TEST(MmgVariants, VopyMatchesCopy2InSinglePrecision) {
  const mmg::Particulars& p = mmg::core::kCopy2Particulars;
  std::array<float, 8> X{};
  setMotion(X.data(), kTurning);
  X[3] = 12.0f;
  X[4] = -3.0f;
  std::array<float, 8> dX{};
  mmg::VopyIntermediates w{};
  mmg::evaluateVopy(mmg::kKvlcc2, p, X.data(), dX.data(), &w);
  const Evaluation e = evaluateVariant(Variant::Copy2, kTurning);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(dX[i], e.out[i], 1e-5f * (1 + std::fabs(e.out[i]))) << i;
  EXPECT_EQ(dX[6], kTurning.δ);
  EXPECT_EQ(dX[7], kTurning.n);
  EXPECT_NEAR(w.F_N, e.d.F_N, 1e-4f * std::fabs(e.d.F_N));
  EXPECT_NEAR(w.X_H, e.d.X_H, 1e-4f * std::fabs(e.d.X_H));
  EXPECT_NEAR(w.J, e.d.J_P, 1e-5f);
  EXPECT_NEAR(w.β, e.d.β, 1e-6f);
  EXPECT_NEAR(w.u_R, e.d.u_R, 1e-5f);
  EXPECT_NEAR(w.v_R, e.d.v_R, 1e-6f);
  EXPECT_NEAR(w.U_R, e.d.U_R, 1e-5f);
  EXPECT_NEAR(w.N_R, e.d.N_R, 1e-4f * std::fabs(e.d.N_R));
  EXPECT_NEAR(w.Y_R, e.d.Y_R, 1e-4f * std::fabs(e.d.Y_R));
  EXPECT_NEAR(w.X_R, e.d.X_R, 1e-4f * std::fabs(e.d.X_R));
}

}  // namespace
}  // namespace sh::test
