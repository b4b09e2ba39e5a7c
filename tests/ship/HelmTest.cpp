#include <gtest/gtest.h>

#include <vector>

#include "ShipRig.h"

namespace sh {
namespace {

class Helm : public test::ShipFixture {
 protected:
  void SetUp() override { build(); }
  // The frame after an order: the sliders show it.
  void frame() { frames(1); }
  // Presses a step handler repeatedly and records where the slider lands.
  template <class F>
  std::vector<float> press(Slider* sl, int times, F handler) {
    std::vector<float> seen;
    for (int i = 0; i < times; ++i) {
      handler();
      frame();
      seen.push_back(sl->value());
    }
    return seen;
  }
};

using V = std::vector<float>;

TEST_F(Helm, TelegraphSeventyFiveUpAndDown) {
  EXPECT_EQ(press(s->rpmset, 5, [&] { s->rpmsinglebuttonup(); }), (V{15, 25, 38, 75, 75}));
  EXPECT_FLOAT_EQ(s->targetRpm(), 75.0f);
  EXPECT_EQ(press(s->rpmset, 9, [&] { s->rpmsinglebuttondown(); }),
            (V{38, 25, 15, 0, -15, -25, -38, -75, -75}));
  EXPECT_FLOAT_EQ(s->targetRpm(), -75.0f);
  EXPECT_EQ(press(s->rpmset, 4, [&] { s->rpmsinglebuttonup(); }), (V{-38, -25, -15, 0}));
}

TEST_F(Helm, TelegraphEightyUp) {
  s->setHelmRanges({-80, 80}, s->helmRanges.thruster);
  EXPECT_EQ(press(s->rpmset, 4, [&] { s->rpmsinglebuttonup(); }), (V{16, 27, 40, 80}));
  EXPECT_EQ(press(s->rpmset, 4, [&] { s->rpmsinglebuttondown(); }), (V{40, 27, 16, 0}));
}

struct DragCase {
  float from;
  float up;
  float down;
};

class TelegraphFromDrag : public Helm, public ::testing::WithParamInterface<DragCase> {};

TEST_P(TelegraphFromDrag, StepsToTheNextPosition) {
  const DragCase c = GetParam();
  s->rpmset->setValue(c.from);
  s->rpmsinglebuttonup();
  frame();
  EXPECT_EQ(s->rpmset->value(), c.up);
  s->rpmset->setValue(c.from);
  s->rpmsinglebuttondown();
  frame();
  EXPECT_EQ(s->rpmset->value(), c.down);
  EXPECT_FLOAT_EQ(s->targetRpm(), c.down);
}

INSTANTIATE_TEST_SUITE_P(Seventyfive, TelegraphFromDrag,
                         ::testing::Values(DragCase{10, 15, 0}, DragCase{-10, 0, -15},
                                           DragCase{30, 38, 25}, DragCase{50, 75, 38},
                                           DragCase{-50, -38, -75}, DragCase{1, 15, 0}));

TEST_F(Helm, TwinScrewStepButtonsMoveTheirOwnSlider) {
  s->rpmset->setValue(25);
  s->rpmbbbuttonup();
  frame();
  EXPECT_EQ(s->rpmBBset->value(), 15);
  EXPECT_FLOAT_EQ(s->targetRpmBB(), 15);
  EXPECT_FLOAT_EQ(s->targetRpm(), 25);  // refreshed from rpmset
  s->rpmbsbuttondown();
  frame();
  EXPECT_EQ(s->rpmSBset->value(), -15);
  EXPECT_FLOAT_EQ(s->targetRpmSB(), -15);
  s->rpmbsbuttonup();
  s->rpmbbbuttondown();
  frame();
  EXPECT_EQ(s->rpmSBset->value(), 0);
  EXPECT_EQ(s->rpmBBset->value(), 0);
}

TEST_F(Helm, CentringTheTwinSlidersStopsTheirScrews) {
  s->rpmBBset->setValue(50);
  s->rpmSBset->setValue(-40);
  s->rpmset->setValue(30);
  s->rmpbbcenter();
  frame();
  EXPECT_EQ(s->rpmBBset->value(), 0);
  EXPECT_FLOAT_EQ(s->targetRpmBB(), 0);
  EXPECT_FLOAT_EQ(s->targetRpmSB(), -40);
  EXPECT_FLOAT_EQ(s->targetRpm(), 30);
  s->rmpsbcenter();
  EXPECT_FLOAT_EQ(s->targetRpmSB(), 0);
  s->rpmcenter();
  frame();
  EXPECT_EQ(s->rpmset->value(), 0);
  EXPECT_FLOAT_EQ(s->targetRpm(), 0);
}

struct RudderCase {
  float from;
  float port;
  float stbd;
};

class RudderStep : public Helm, public ::testing::WithParamInterface<RudderCase> {};

TEST_P(RudderStep, MovesTenDegreesOrToTheNextMultiple) {
  const RudderCase c = GetParam();
  s->rudderset->setValue(c.from);
  s->rudderbuttonport();
  frame();
  EXPECT_EQ(s->rudderset->value(), c.port);
  EXPECT_FLOAT_EQ(s->targetRudderAngle(), c.port * kDeg2Rad);
  s->rudderset->setValue(c.from);
  s->rudderbuttonsb();
  frame();
  EXPECT_EQ(s->rudderset->value(), c.stbd);
  EXPECT_FLOAT_EQ(s->targetRudderAngle(), c.stbd * kDeg2Rad);
}

INSTANTIATE_TEST_SUITE_P(Rudder, RudderStep,
                         ::testing::Values(RudderCase{-35, -40, -30}, RudderCase{40, 30, 40},
                                           RudderCase{-40, -40, -30}, RudderCase{0, -10, 10},
                                           RudderCase{5, 0, 10}, RudderCase{30, 20, 40},
                                           RudderCase{-21, -30, -20}));

TEST_F(Helm, RudderCentreAndDrag) {
  s->rudderset->setValue(25);
  EXPECT_FLOAT_EQ(s->targetRudderAngle(), 25 * kDeg2Rad);
  s->rudderbuttoncenter();
  frame();
  EXPECT_EQ(s->rudderset->value(), 0);
  EXPECT_EQ(s->targetRudderAngle(), 0);
}

TEST_F(Helm, BowThrusterSevenPositions) {
  EXPECT_EQ(press(s->bowThrusterset, 4, [&] { s->btbuttonsb(); }), (V{67, 133, 200, 200}));
  EXPECT_FLOAT_EQ(s->targetbt(), 200);
  EXPECT_EQ(press(s->bowThrusterset, 7, [&] { s->btbuttonport(); }),
            (V{133, 67, 0, -67, -133, -200, -200}));
  EXPECT_FLOAT_EQ(s->targetbt(), -200);
  EXPECT_EQ(press(s->bowThrusterset, 3, [&] { s->btbuttonsb(); }), (V{-133, -67, 0}));
  s->bowThrusterset->setValue(150);
  s->btbuttoncenter();
  frame();
  EXPECT_EQ(s->bowThrusterset->value(), 0);
  EXPECT_EQ(s->targetbt(), 0);
}

TEST_F(Helm, BowThrusterThreeHundred) {
  s->setHelmRanges(s->helmRanges.engine, {-300, 300});
  frame();
  EXPECT_EQ(press(s->bowThrusterset, 3, [&] { s->btbuttonsb(); }), (V{100, 200, 300}));
  s->bowThrusterset->setValue(150);
  s->btbuttonport();
  frame();
  EXPECT_EQ(s->bowThrusterset->value(), 100);
}

TEST_F(Helm, ChangeHandlersCopyTheSliders) {
  s->rpmset->setValue(-33);
  EXPECT_FLOAT_EQ(s->targetRpm(), -33);
  s->rpmBBset->setValue(12);
  EXPECT_FLOAT_EQ(s->targetRpmBB(), 12);
  s->rpmSBset->setValue(13);
  EXPECT_FLOAT_EQ(s->targetRpmSB(), 13);
  s->bowThrusterset->setValue(-7);
  EXPECT_FLOAT_EQ(s->targetbt(), -7);
  s->rudderset->setValue(12.5f);  // whole numbers: halves to even
  EXPECT_EQ(s->rudderset->value(), 12);
}

}  // namespace
}  // namespace sh
