// ShipMMGcopy2 and ShipMMGcopy3: records, handlers, the step and the pose.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "BenchRig.h"
#include "bench/ShipMMG copy 2.h"
#include "bench/ShipMMGcopy 3.h"
#include "model/Mmg.h"

namespace sh::test {
namespace {

// Evaluates the controller's own model variant on a copy of its input record.
void rates(const ShipMMGcopy2& c, float* out) {
  mmg::evaluateCopy2(c.input(), out);
}
// This variant also reads the fixed record, so a frame must have run before the call. The rates
// land in the caller's eight floats, indexed by slots.
void rates(const ShipMMGcopy3& c, float* out) {
  mmg::evaluateCopy3(c.input(), c.fixedInput(), out);
}

template <class T>
class BenchControllers : public SceneFixture {
 protected:
  // The scene belongs to the base class and so exists before this member is built. The rudder
  // slider spans -0.6 to 0.6, and the orders set below (0.25, 0.3 and 0.35) stay inside it.
  BenchRig<T> rig{scene, 0.6f};
};

using Controllers = ::testing::Types<ShipMMGcopy2, ShipMMGcopy3>;
TYPED_TEST_SUITE(BenchControllers, Controllers);

TYPED_TEST(BenchControllers, RecordsExistFromStartZeroFilled) {
  // The record is null until the first frame has started the component, so a test that reads slots
  // has to run a frame first.
  EXPECT_EQ(this->rig.ship->input(), nullptr);
  this->frames(1);
  ASSERT_NE(this->rig.ship->input(), nullptr);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(this->rig.ship->input()[i], 0.0f);
}

TYPED_TEST(BenchControllers, SlidersAtZeroKeepTheShipAtTheOriginHeadingNorth) {
  this->setTimeScale(1.0f);
  this->steps(200);
  const auto& m = this->rig.ship->motion();
  // Exact comparison works because zero revolutions, rudder and speed give zero rates, and 200
  // sums of zero leave no rounding. The angle further down is read back from the node's rotation
  // and gets a tolerance.
  EXPECT_EQ(m.x, 0.0f);
  EXPECT_EQ(m.y, 0.0f);
  EXPECT_EQ(m.ψ, 0.0f);
  EXPECT_EQ(m.u, 0.0f);
  const Node& n = this->rig.ship->node();
  EXPECT_EQ(n.position(), Vec3(0.0f));
  EXPECT_NEAR(n.eulerAngles().y, 0.0f, 1e-4f);
}

TYPED_TEST(BenchControllers, SliderValuesReachTheInputRecordUnchangedAtOnce) {
  this->frames(1);
  this->rig.rpm->setValue(10.0f);
  this->rig.rudder->setValue(0.25f);
  EXPECT_EQ(this->rig.ship->rpm, 10.0f);
  EXPECT_EQ(this->rig.ship->rudderangle, 0.25f);
  // No step has run since the sliders moved, so these values can only have come through the
  // listeners that BenchRig binds to the handlers.
  EXPECT_EQ(this->rig.ship->input()[slots::snpm], 10.0f);
  EXPECT_EQ(this->rig.ship->input()[slots::sδ], 0.25f);
  // The next step uses them in full: the screw drives the ship ahead at once.
  std::array<float, 8> expected{};
  // The rates must be taken before the step, which rewrites the record they are computed from.
  // From rest the new speed is just du times 1/50.
  rates(*this->rig.ship, expected.data());
  EXPECT_GT(expected[slots::du], 0.0f);
  this->setTimeScale(1.0f);
  this->steps(1);
  EXPECT_FLOAT_EQ(this->rig.ship->motion().u, expected[slots::du] * 0.02f);
}

TYPED_TEST(BenchControllers, StepLengthIsTimeScaleOverFifty) {
  for (float ts : {1.0f, 2.0f}) {
    SCOPED_TRACE(ts);
    this->frames(1);
    this->rig.rpm->setValue(12.0f);
    this->rig.rudder->setValue(0.3f);
    this->steps(20);
    this->scene.time().setTimeScale(ts);
    // This is a copy taken before the step, while after is a reference read once it is done. The
    // 20 steps before it give the ship way and turn, so the rates are not those of rest. The sums
    // below are explicit Euler: x advances with the rate of the old state, by 0.02 at scale 1 and
    // by 0.04 at scale 2.
    const auto before = this->rig.ship->motion();
    std::array<float, 8> k{};
    rates(*this->rig.ship, k.data());
    this->steps(1);
    const float dt = ts / 50.0f;
    EXPECT_FLOAT_EQ(this->scene.time().fixedDeltaTime(), dt);
    const auto& after = this->rig.ship->motion();
    EXPECT_FLOAT_EQ(after.u, before.u + k[slots::du] * dt);
    EXPECT_FLOAT_EQ(after.r, before.r + k[slots::dr] * dt);
    EXPECT_FLOAT_EQ(after.x, before.x + k[slots::dx] * dt);
    EXPECT_FLOAT_EQ(after.ψ, before.ψ + k[slots::dψ] * dt);
    // The output record holds the increments.
    EXPECT_FLOAT_EQ(this->rig.ship->output()[slots::du], k[slots::du] * dt);
  }
}

TYPED_TEST(BenchControllers, InputRecordAndPoseFollowTheState) {
  this->setTimeScale(1.0f);
  this->frames(1);
  this->rig.rpm->setValue(10.0f);
  this->rig.rudder->setValue(0.35f);
  this->steps(500);
  const auto& m = this->rig.ship->motion();
  const float* in = this->rig.ship->input();
  EXPECT_GT(m.u, 0.0f);
  EXPECT_GT(m.ψ, 0.0f);  // starboard rudder turns to growing heading
  EXPECT_EQ(in[slots::su], m.u);
  EXPECT_EQ(in[slots::sv], m.v);
  EXPECT_EQ(in[slots::sr], m.r);
  EXPECT_EQ(in[slots::sx], m.x);
  EXPECT_EQ(in[slots::sy], m.y);
  EXPECT_EQ(in[slots::sψ], m.ψ);
  const Node& n = this->rig.ship->node();
  // North (x) lies along scene z and east (y) along scene x. A heading of 0 therefore faces +z,
  // and π/2 would face +x.
  EXPECT_EQ(n.position(), Vec3(m.y, 0.0f, m.x));
  const Vec3 fwd = n.forward();
  EXPECT_NEAR(fwd.x, std::sin(m.ψ), 1e-5f);
  EXPECT_NEAR(fwd.z, std::cos(m.ψ), 1e-5f);
  EXPECT_NEAR(fwd.y, 0.0f, 1e-6f);
}

TYPED_TEST(BenchControllers, RecordsReleasedOnDestroy) {
  this->frames(1);
  this->rig.ship->onDestroy();
  EXPECT_EQ(this->rig.ship->input(), nullptr);
  EXPECT_EQ(this->rig.ship->output(), nullptr);
}

// ShipMMGcopy3 at its scale of 7.5.
TEST_F(SceneFixture, Copy3ScalesItsParticularsOnStart) {
  BenchRig<ShipMMGcopy3> rig(scene, 0.6f);
  frames(1);
  const float* f = rig.ship->fixedInput();
  ASSERT_NE(f, nullptr);
  struct Slot {
    int slot;
    float value, tolerance;
  };
  // Lengths carry the factor 7.5, so 7 becomes 52.5, and slots 44 and 45 are -0.5 and -0.464 of
  // that length. Slot 51 is slot 3 times the density in slot 23. A tolerance of 0 asks for the
  // exact float, used for values that the scale leaves alone.
  const Slot expected[] = {
      {0, 52.5f, 1e-4f},    {1, 9.525f, 1e-4f},   {2, 3.45f, 1e-5f},    {3, 1397.42f, 0.01f},
      {4, 1.875f, 1e-6f},   {5, 1.62f, 1e-5f},    {6, 2.5875f, 1e-5f},  {7, 0.40425f, 1e-6f},
      {8, 0.4f, 0},         {23, 1025.0f, 0},     {32, -0.315f, 0},     {43, -0.013f, 0},
      {44, -26.25f, 1e-4f}, {45, -24.36f, 1e-4f}, {49, 0.6261f, 1e-4f}, {51, 1432360.0f, 1.0f},
      {52, -0.71f, 0},      {53, -0.48f, 0},
  };
  for (const auto& e : expected) EXPECT_NEAR(f[e.slot], e.value, e.tolerance) << "slot " << e.slot;
  // The arm 13.125 is a quarter of the length 52.5, so this inertia must be derived from the
  // scaled mass and length.
  EXPECT_FLOAT_EQ(f[50], f[51] * 13.125f * 13.125f);
  EXPECT_FLOAT_EQ(f[46], 0.022f * 3.45f * 0.5f * 1025.0f * 52.5f * 52.5f);
  EXPECT_FLOAT_EQ(f[48], 0.011f * 3.45f * 0.5f * 1025.0f * std::pow(52.5f, 4.0f));
  // η is the model-scale ratio D_p / H_R.
  EXPECT_FLOAT_EQ(f[49], 0.216f / 0.345f);
}

}  // namespace
}  // namespace sh::test
