#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "ShipRig.h"
#include "model/Mmg.h"
#include "model/Slots.h"
#include "platform/text/NumberFormat.h"
#include "support/CaseName.h"

namespace sh {
namespace {

class ShipMMGStep : public test::ShipFixture {};

struct RateCase {
  float timeScale;
  float rudderStep;  // rad per fixed step for rudderAdjustmentSpeed 0.02
};

class RudderRate : public test::ShipFixture, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RudderRate, MovesAtMostOneStepPerFixedStep) {
  const RateCase c = GetParam();
  build([](ShipMMG& m) { m.rudderAdjustmentSpeed = 0.02f; });
  setTimeScale(c.timeScale);
  s->rudderset->setValue(40.0f);
  steps(1);
  EXPECT_NEAR(s->rudderangle, c.rudderStep, 1e-6f);
  EXPECT_FLOAT_EQ(s->inputState[slots::δ], s->rudderangle);
  EXPECT_NEAR(scene.time().fixedDeltaTime(), c.timeScale / 50.0f, 1e-7f);
  // 2.5 rad per simulated second whatever the time scale.
  steps(4);
  EXPECT_NEAR(s->rudderangle / (5 * scene.time().fixedDeltaTime()), 2.5f, 1e-3f);
  // An order change smaller than one step is reached in one step.
  const float a = s->rudderangle;
  s->orders.rudder = (a - 0.5f * c.rudderStep) * kRad2Deg;
  steps(1);
  EXPECT_FLOAT_EQ(s->rudderangle, a - 0.5f * c.rudderStep);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, RudderRate,
                         ::testing::Values(RateCase{1.0f, 0.05f}, RateCase{0.5f, 0.025f}),
                         [](const ::testing::TestParamInfo<RateCase>& info) {
                           return "scale_" + test::caseName(info.param.timeScale);
                         });

TEST_F(ShipMMGStep, RudderIndicatorTextBladeAndColours) {
  build();
  setTimeScale(1.0f);
  s->rudderset->setValue(-10.0f);
  steps(10);
  EXPECT_NEAR(s->rudderactual->value(), -10.0f, 1e-4f);
  EXPECT_EQ(s->ruddertext->text, "-10°");
  EXPECT_EQ(s->rudderactual->fillColor, s->red);
  ASSERT_NE(s->steering, nullptr);
  EXPECT_NEAR(s->steering->localEulerAngles().y, 10.0f, 1e-3f);  // yaw by −rudderangle
  s->rudderset->setValue(20.0f);
  steps(10);
  EXPECT_EQ(s->ruddertext->text, "20°");
  EXPECT_EQ(s->rudderactual->fillColor, s->green);
}

bool sameRotation(const Quat& q, const Vec3& euler) {
  return std::fabs(glm::dot(glm::normalize(q), quatFromEuler(euler))) > 1.0f - 1e-5f;
}

class ThrusterRate : public test::ShipFixture, public ::testing::WithParamInterface<float> {};

TEST_P(ThrusterRate, ReachesTwoHundredInPointEightSimulatedSeconds) {
  const float ts = GetParam();
  build();
  setTimeScale(ts);
  s->bowThrusterset->setValue(200.0f);
  const int n = static_cast<int>(std::lround(0.8f / (ts / 50.0f)));
  steps(n - 1);
  EXPECT_LT(s->bowThrusterForce, 200.0f);
  steps(1);
  EXPECT_NEAR(s->bowThrusterForce, 200.0f, 1e-3f);
  EXPECT_FLOAT_EQ(s->bowThrusteract->value(), s->bowThrusterForce);
  EXPECT_EQ(s->bttext->text, "100%");
  EXPECT_EQ(s->bowThrusteract->fillColor, s->green);
  EXPECT_FLOAT_EQ(s->foamcasterthruster->startSpeed, 5.0f);
  EXPECT_EQ(s->foamcasterthruster->maxParticles, 100);
  EXPECT_TRUE(sameRotation(s->foamcasterthruster->node().parent()->localRotation(), {90, 90, 0}));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ThrusterRate, ::testing::Values(1.0f, 0.5f, 0.1f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           return "scale_" + test::caseName(info.param);
                         });

TEST_F(ShipMMGStep, ThrusterWashIsOffWhileTheThrusterRests) {
  build();
  setTimeScale(1.0f);
  steps(1);
  EXPECT_EQ(s->foamcasterthruster->maxParticles, 0);
  EXPECT_EQ(s->bttext->text, "0%");
  EXPECT_TRUE(sameRotation(s->foamcasterthruster->node().parent()->localRotation(), {90, 0, -90}));
  s->bowThrusterset->setValue(-100.0f);
  steps(20);
  EXPECT_EQ(s->bttext->text, "-50%");
  EXPECT_EQ(s->bowThrusteract->fillColor, s->red);
  EXPECT_FLOAT_EQ(s->inputState[slots::bowThrusterForce], -100.0f);
}

// Several fixed steps in one slow frame: the labels and the read-out show the
// last step's values, and a label whose number reads the same is left alone.
TEST_F(ShipMMGStep, LabelsShowTheLastStepOfAFrame) {
  build();
  setTimeScale(1.0f);
  s->rpmset->setValue(30.0f);
  s->rudderset->setValue(20.0f);
  s->bowThrusterset->setValue(100.0f);
  steps(1);
  for (int frame = 0; frame < 12; ++frame) {
    loop.runFrame(0.1f);  // five fixed steps
    ASSERT_GE(loop.fixedStepsLastFrame(), 4);
    EXPECT_EQ(s->rpmtext->text, NumberFormat::format(s->rpm, "0")) << frame;
    EXPECT_EQ(s->ruddertext->text, NumberFormat::format(s->rudderactual->value(), "0°")) << frame;
    const float bt = s->bowThrusteract->value() / s->bowThrusteract->maxValue();
    EXPECT_EQ(s->bttext->text, NumberFormat::format(bt, "0%")) << frame;
    EXPECT_NE(s->infotekst->text.find("STW: " + NumberFormat::format(s->stw * 0.4f, "0.0")),
              std::string::npos)
        << s->infotekst->text;
  }
  // A text set from outside stays while the number it shows reads the same.
  s->rpmtext->text = "kept";
  steps(3);
  EXPECT_EQ(s->rpmtext->text, "kept");
}

TEST_F(ShipMMGStep, HeelIsSogSquaredTimesYawRate) {
  build();
  // A very short step, so that the model's yaw damping hardly changes r.
  setTimeScale(0.001f);
  s->sog = 4.0f;
  s->r = 0.1f;
  steps(1);
  const float roll = shipNode->eulerAngles().z;
  EXPECT_NEAR(roll, 4.0f * 4.0f * s->r / 100.0f, 1e-3f);
  EXPECT_NEAR(roll, 0.016f, 1e-4f);
}

TEST_F(ShipMMGStep, SpeedIndicatorShowsSurgeTimesThreePointSix) {
  build();
  setTimeScale(1.0f);
  s->u = 7.0f;
  steps(1);
  EXPECT_NEAR(s->speedact->value(), 25.2f, 1e-4f);
  EXPECT_EQ(s->speedact->fillColor, Color(0, 0, 1, 1));
  s->u = -1.0f;
  s->v = 0.0f;
  steps(1);
  EXPECT_EQ(s->speedact->fillColor, Color(1, 0, 0, 1));
}

TEST_F(ShipMMGStep, SingleScrewLeavesTheStarboardScrewAlone) {
  build();
  setTimeScale(1.0f);
  s->rpm2 = 12.0f;
  s->rpmSBset->setValue(60.0f);
  s->rpmset->setValue(30.0f);
  steps(50);
  EXPECT_FLOAT_EQ(s->rpm, 30.0f);
  EXPECT_FLOAT_EQ(s->rpm2, 12.0f);
  EXPECT_FLOAT_EQ(s->inputState[slots::npm2], 12.0f);
  EXPECT_EQ(s->rpmtext->text, "30");
  EXPECT_EQ(s->rpmSBtext->text, "12");
  EXPECT_NEAR(s->enginesound->pitch, 30.0f / 120.0f, 1e-6f);
}

TEST_F(ShipMMGStep, TwinScrewDrivesBothScrewsFromTheirSliders) {
  build();
  s->inputState[slots::y_P] = 3.0f;
  setTimeScale(1.0f);
  s->rpmset->setValue(70.0f);  // ignored by two screws
  s->rpmBBset->setValue(-20.0f);
  s->rpmSBset->setValue(40.0f);
  steps(100);
  EXPECT_FLOAT_EQ(s->rpm, -20.0f);
  EXPECT_FLOAT_EQ(s->rpm2, 40.0f);
  EXPECT_FLOAT_EQ(s->inputState[slots::npm], -20.0f);
  EXPECT_FLOAT_EQ(s->inputState[slots::npm2], 40.0f);
  EXPECT_FLOAT_EQ(s->rpmBBsetactual->value(), -20.0f);
  EXPECT_FLOAT_EQ(s->rpmSBsetactual->value(), 40.0f);
  EXPECT_EQ(s->rpmBBsetactual->fillColor, s->purple);
  EXPECT_EQ(s->rpmSBsetactual->fillColor, s->green);
  EXPECT_EQ(s->rpmBBtext->text, "-20");
  EXPECT_NEAR(s->enginesound->pitch, 40.0f / 120.0f, 1e-6f);
}

TEST_F(ShipMMGStep, RevolutionsSlewAtTheTypesRate) {
  build([](ShipMMG& m) { m.rpmAdjustmentSpeed = 0.3f; });
  setTimeScale(1.0f);
  s->rpmset->setValue(75.0f);
  steps(1);
  EXPECT_NEAR(s->rpm, 0.3f * 0.02f / 0.008f, 1e-5f);  // 0.75 per step
  EXPECT_FLOAT_EQ(s->rpmsetactual->value(), s->rpm);
}

TEST_F(ShipMMGStep, WashSwingsWithTheRudderWhileTheScrewTurnsAhead) {
  build();
  setTimeScale(1.0f);
  s->rpmset->setValue(40.0f);
  s->rudderset->setValue(20.0f);
  steps(100);
  EXPECT_TRUE(sameRotation(s->foamcasterprop->node().localRotation(),
                           {90.0f - s->rudderangle * kRad2Deg, 90.0f, 90.0f}));
  EXPECT_FLOAT_EQ(s->foamcasterprop->startSpeed, 40.0f);
  EXPECT_FLOAT_EQ(s->foamcasterprop->rateOverTime, 200.0f);
}

TEST_F(ShipMMGStep, PropellerSpinsAboutItsOwnZAxis) {
  build();
  setTimeScale(1.0f);
  s->rpm = 10.0f;
  s->orders.engine = 10.0f;
  steps(1);
  // 10·60·0.02 = 12 degrees.
  EXPECT_NEAR(s->propeller[0]->localEulerAngles().z, 12.0f, 1e-3f);
}

// One step against the model evaluated directly: the model sees u/7, v/7 and
// its increments of u, v, x, y come back times 7.
TEST_F(ShipMMGStep, IntegratesTheModelWithSevenFoldScaling) {
  build();
  setTimeScale(1.0f);
  s->u = 5.0f;
  s->v = 0.3f;
  s->r = 0.02f;
  s->ψ = 0.4f;
  s->x = 10.0f;
  s->y = -3.0f;
  s->rpm = s->orders.engine = 50.0f;
  std::array<float, 16> in{};
  in[slots::u] = 5.0f / 7.0f;
  in[slots::v] = 0.3f / 7.0f;
  in[slots::r] = 0.02f;
  in[slots::scale] = s->scale;
  in[slots::ψ] = 0.4f;
  in[slots::npm] = 50.0f;
  in[slots::d] = 0.3f;
  in[slots::D_p] = 0.216f;
  in[slots::A_R] = 0.0539f;
  in[slots::C_b] = 0.81f;
  in[slots::B] = 1.27f;
  std::array<float, 9> out{};
  mmg::evaluatePlayer(in.data(), out.data());
  steps(1);
  const float dt = 0.02f;
  EXPECT_FLOAT_EQ(s->u, 5.0f + 7.0f * out[slots::du] * dt);
  EXPECT_FLOAT_EQ(s->v, 0.3f + 7.0f * out[slots::dv] * dt);
  EXPECT_FLOAT_EQ(s->r, 0.02f + out[slots::dr] * dt);
  EXPECT_FLOAT_EQ(s->x, 10.0f + 7.0f * out[slots::dx] * dt);
  EXPECT_FLOAT_EQ(s->y, -3.0f + 7.0f * out[slots::dy] * dt);
  EXPECT_FLOAT_EQ(s->ψ, 0.4f + 0.02f * dt);  // the yaw rate of the start of the step
  EXPECT_EQ(shipNode->position(), Vec3(s->y, 0.0f, s->x));
  EXPECT_NEAR(s->ctw, std::atan2(out[slots::dy], out[slots::dx]), 1e-6f);
  EXPECT_FLOAT_EQ(s->stw, std::sqrt(s->u * s->u + s->v * s->v));
  EXPECT_FLOAT_EQ(s->outputState[slots::β], out[slots::β]);  // not a rate: not scaled
}

TEST_F(ShipMMGStep, NoStepsWhilePaused) {
  build();
  setTimeScale(0.0f);
  s->rudderset->setValue(30.0f);
  frames(5);
  EXPECT_EQ(s->rudderangle, 0.0f);
}

}  // namespace
}  // namespace sh
