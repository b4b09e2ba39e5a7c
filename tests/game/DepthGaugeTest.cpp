// The depth gauge: depth, clearance and squat in the player's metres, red
// below the margin, AGROUND on the bottom, hidden without a depth map.
#include <gtest/gtest.h>

#include "game/DepthGauge.h"
#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

class DepthGaugeTest : public test::SceneFixture {
 protected:
  ShipMMG* ship = scene.addComponent<ShipMMG>(scene.createNode("ship"));
  Text* label = scene.addComponent<Text>(scene.createNode("depthgauge"));
  DepthGauge* gauge = scene.addComponent<DepthGauge>(scene.createNode("gauge"));
  void SetUp() override {
    gauge->ship = ship;
    gauge->label = label;
    ship->depthmap = DepthMap::uniform(10.0f);
  }
  // Scene metres in, as the controller leaves them after a step.
  void water(float depth, float clearanceBow, float clearanceStern, float squat, bool aground) {
    ShipMMG::Water& w = ship->water;
    w.midship = depth;
    w.clearanceBow = clearanceBow;
    w.clearanceStern = clearanceStern;
    w.squatBow = squat;
    w.squatStern = 0.5f * squat;
    w.aground = aground;
    gauge->lateUpdate();
  }
};

TEST_F(DepthGaugeTest, ReadsInThePlayersMetresAndTurnsRedBelowTheMargin) {
  // One scene metre reads 2.0576 m.
  water(6.5f, 2.2f, 2.0f, 0.3f, false);
  EXPECT_EQ(label->text, "DEPTH 13.4 m\nUKC 4.1 m\nSQUAT 0.6 m");
  EXPECT_EQ(label->color, gauge->normal);
  EXPECT_TRUE(label->node().activeSelf());

  water(4.5f, 0.9f, 1.2f, 0.5f, false);  // 1.85 m under the bow: below the 2 m margin
  EXPECT_EQ(label->text, "DEPTH 9.3 m\nUKC 1.9 m\nSQUAT 1.0 m");
  EXPECT_EQ(label->color, gauge->warning);

  water(4.5f, -0.1f, 0.3f, 0.5f, true);
  EXPECT_EQ(label->text, "DEPTH 9.3 m\nAGROUND\nSQUAT 1.0 m");
  EXPECT_EQ(label->color, gauge->warning);
}

TEST_F(DepthGaugeTest, HiddenInDeepWaterWithoutAMap) {
  ship->depthmap = nullptr;
  gauge->lateUpdate();
  EXPECT_FALSE(label->node().activeSelf());
  ship->depthmap = DepthMap::uniform(10.0f);
  gauge->lateUpdate();
  EXPECT_TRUE(label->node().activeSelf());
}

}  // namespace
}  // namespace sh
