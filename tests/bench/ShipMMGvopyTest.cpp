// ShipMMGvopy: its derived particulars, handlers, time keeping and read-out.
#include <gtest/gtest.h>

#include <cmath>

#include "BenchRig.h"
#include "bench/ShipMMG copy.h"
#include "model/Slots.h"

namespace sh::test {
namespace {

class Vopy : public SceneFixture {
 protected:
  // This controller takes its rudder slider in degrees, hence a limit of 35 where the other bench
  // controllers use 0.6.
  BenchRig<ShipMMGvopy> rig{scene, 35.0f};
};

TEST_F(Vopy, DerivedParticularsAtModelScale) {
  frames(1);
  const mmg::Particulars p = rig.ship->particulars();
  // The figures follow from a length of 7, a draught of 0.46 and a density of 1025. For example,
  // m_x is 0.022 × 0.5 × 1025 × 7² × 0.46 = 254.14, and I_zG is 3351.75 × 1.75², with a quarter of
  // the length as arm.
  EXPECT_NEAR(p.m_x, 254.14f, 0.005f);
  EXPECT_NEAR(p.m_y, 2576.04f, 0.005f);
  EXPECT_NEAR(p.J_z, 6226.39f, 0.005f);
  EXPECT_EQ(p.m, 3351.75f);
  EXPECT_NEAR(p.I_zG, 10264.73f, 0.005f);
  EXPECT_NEAR(p.η, 0.6261f, 5e-5f);
  EXPECT_EQ(p.x_R, -3.5f);
  EXPECT_FLOAT_EQ(p.x_H, -3.248f);
}

TEST_F(Vopy, InitialStateTakesTheHelmFields) {
  // The helm fields must be set before the first frame, because the start builds the state from
  // them. The angle is converted on the way: 20 degrees become about 0.349.
  rig.ship->rudderangle = 20.0f;
  rig.ship->rpm = 8.0f;
  frames(1);
  const Vector8& X = rig.ship->state();
  ASSERT_EQ(X.Length(), 8u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(X[i], 0.0f, 1e-3f) << i;
  EXPECT_FLOAT_EQ(X[slots::sδ], 20.0f * kDeg2Rad);
  EXPECT_EQ(X[slots::snpm], 8.0f);
}

TEST_F(Vopy, RudderSliderPutsRadiansIntoTheStateAtOnce) {
  frames(1);
  rig.rpm->setValue(7.0f);
  EXPECT_EQ(rig.ship->state()[slots::snpm], 7.0f);
  steps(50);  // under way: at rest the rudder sees no flow
  // With the rudder amidships the force is exactly zero even under way, so the force found later
  // comes from the 10 degree order.
  EXPECT_EQ(rig.ship->F_N, 0.0f);
  rig.rudder->setValue(10.0f);
  EXPECT_EQ(rig.ship->rudderangle, 10.0f);
  EXPECT_NEAR(rig.ship->state()[slots::sδ], 0.174533f, 1e-6f);
  // The next step sees the angle: the rudder force turns the ship to starboard.
  steps(1);
  EXPECT_GT(rig.ship->state()[slots::sr], 0.0f);
  EXPECT_GT(rig.ship->F_N, 0.0f);
  EXPECT_NEAR(rig.ship->state()[slots::sδ], 0.174533f, 1e-6f);  // restored after the step
}

TEST_F(Vopy, CurrentTimeCountsSimulatedSeconds) {
  struct Case {
    float ts, seconds;
  };
  for (const Case c : {Case{1.0f, 1.0f}, Case{3.0f, 3.0f}}) {
    SCOPED_TRACE(c.ts);
    // A fresh scene per case starts the clock at zero, and ts is set before the start. Fifty steps
    // of ts/50 add up to ts seconds: 50 × 0.06 = 3 at scale 3. The tolerance grows with the sum to
    // allow for rounding.
    Scene s;
    FrameLoop l(s);
    BenchRig<ShipMMGvopy> r(s, 35.0f);
    r.ship->ts = c.ts;
    l.runFrame(0.0f);  // start
    l.runFixedSteps(50);
    EXPECT_NEAR(r.ship->currentTime, c.seconds, 1e-5f * c.seconds);
    EXPECT_FLOAT_EQ(s.time().fixedDeltaTime(), c.ts / 50.0f);
  }
}

TEST_F(Vopy, ImposesItsTimeScaleEveryStep) {
  rig.ship->ts = 2.0f;
  frames(1);
  // This outside change has to be overwritten by the next step, which then lasts 2/50 = 0.04.
  scene.time().setTimeScale(0.5f);
  steps(1);
  EXPECT_EQ(scene.time().timeScale(), 2.0f);
  EXPECT_FLOAT_EQ(scene.time().fixedDeltaTime(), 0.04f);
}

TEST_F(Vopy, HeadingReadoutIsNotWrapped) {
  frames(1);
  rig.rpm->setValue(10.0f);
  rig.rudder->setValue(35.0f);
  // Give it a head start on the turn and let the model carry it round.
  Vector8 X = rig.ship->state();
  X[slots::sψ] = 2.5f * kPi;
  steps(1);
  int n = 0;
  while (rig.ship->state()[slots::sψ] < 3.0f * kPi && n++ < 50000) steps(1);
  // The counter rises only while the heading is short of 3π, so running out of steps leaves it
  // above 50000 and fails here instead of looping on.
  ASSERT_LT(n, 50000);
  // A wrapped read-out would show about 180 here. One degree of slack covers the overshoot of the
  // last step.
  EXPECT_NEAR(rig.ship->cs5, 540.0f, 1.0f);
  EXPECT_FLOAT_EQ(rig.ship->cs5, rig.ship->state()[slots::sψ] * kRad2Deg);
}

TEST_F(Vopy, PoseFollowsTheState) {
  frames(1);
  rig.rpm->setValue(10.0f);
  rig.rudder->setValue(-20.0f);
  steps(300);
  const Vector8& X = rig.ship->state();
  EXPECT_GT(X[slots::su], 0.0f);
  EXPECT_LT(X[slots::sψ], 0.0f);  // port rudder
  const Node& n = rig.ship->node();
  EXPECT_EQ(n.position(), Vec3(X[slots::sy], 0.0f, X[slots::sx]));
  EXPECT_NEAR(n.forward().x, std::sin(X[slots::sψ]), 1e-5f);
  EXPECT_NEAR(n.forward().z, std::cos(X[slots::sψ]), 1e-5f);
}

TEST_F(Vopy, DerivativeOnlyReadsItsArgument) {
  frames(1);
  rig.rpm->setValue(10.0f);
  steps(10);
  const Vector8& X = rig.ship->state();
  // Plain floats are kept because X is a reference to the ship's own state and would show a change
  // on both sides of the comparison.
  float before[8];
  for (int i = 0; i < 8; ++i) before[i] = X[i];
  const Vector8 dX = rig.ship->MMG3DOF_EOM_Solve_IVP(0.0f, X);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(X[i], before[i]);
  // The helm slots return their own values, not rates. Added like the others over 0.02, an angle
  // of 0.174533 would creep to 0.178024, so a step has to put them back.
  EXPECT_EQ(dX[slots::sδ], X[slots::sδ]);
  EXPECT_EQ(dX[slots::snpm], X[slots::snpm]);
  EXPECT_EQ(dX[slots::sψ], X[slots::sr]);
  EXPECT_THROW(dX[8], std::out_of_range);
}

}  // namespace
}  // namespace sh::test
