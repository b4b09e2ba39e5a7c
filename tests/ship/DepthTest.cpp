// The player ship over the bottom: deep water is the model as without depth,
// shallow water squats her, and a keel at or below the bottom grounds her.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ShipRig.h"
#include "ship/DepthMap.h"
#include "ship/crash.h"

namespace sh {
namespace {

class DepthTest : public test::ShipFixture {
 protected:
  crash* wreck = nullptr;
  void SetUp() override {
    setTimeScale(0.1f);
    build();
    wreck = scene.addComponent<crash>(shipNode);
    scene.startPending();
  }
  // The fixture's ship: scale 0.78, slot d 0.3.
  float draught() const { return 7.0f * s->scale * s->inputState[slots::d]; }
  void underway() {
    s->rpmset->setValue(60.0f);
    s->rudderset->setValue(20.0f);
  }
};

TEST_F(DepthTest, DeepWaterWithAMapIsTheModelWithout) {
  // The same turn from rest over 25 m of water and without a map.
  auto run = [this](std::shared_ptr<const DepthMap> map) {
    s->u = s->v = s->r = s->x = s->y = s->ψ = 0.0f;
    s->rpm = s->rpm2 = s->rudderangle = s->bowThrusterForce = 0.0f;
    s->depthmap = std::move(map);
    underway();
    steps(300);
    return std::vector<float>{s->u, s->v, s->r, s->x, s->y, s->ψ};
  };
  const std::vector<float> withMap = run(DepthMap::uniform(DepthMap::kOpenSea));
  EXPECT_GT(s->water.leastClearance(), 20.0f);
  EXPECT_FALSE(s->water.aground);
  EXPECT_EQ(withMap, run(nullptr));
  EXPECT_NE(withMap[2], 0.0f);  // she did turn
}

TEST_F(DepthTest, ShallowWaterSquatsHerAtSpeed) {
  s->depthmap = DepthMap::uniform(1.5f * draught());
  s->u = 20.0f;
  steps(1);
  EXPECT_GT(s->water.squatBow, 0.0f);
  EXPECT_GT(s->water.squatStern, 0.0f);
  EXPECT_NEAR(s->water.clearanceBow, 0.5f * draught() - s->water.squatBow, 1e-3f);
  const float fast = s->water.squatBow;
  s->u = 10.0f;
  steps(1);
  EXPECT_LT(s->water.squatBow, fast);
}

TEST_F(DepthTest, AKeelAtTheBottomGroundsHer) {
  struct Case {
    float clearance;
    bool aground;
  } cases[] = {{0.05f, false}, {0.0f, true}, {-0.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clearance);
    s->damage = 0.0f;
    s->water.aground = false;
    s->depthmap = DepthMap::uniform(draught() + c.clearance);
    s->u = 0.0f;
    s->sog = 5.0f;
    steps(1);
    EXPECT_EQ(s->water.aground, c.aground);
    EXPECT_NEAR(s->damage, c.aground ? 25.0f / 300.0f : 0.0f, 1e-6f);
  }
  // Aground she is brought up: her way comes off much faster than afloat.
  s->u = 20.0f;
  s->sog = 20.0f;
  steps(50);
  EXPECT_LT(s->u, 20.0f * 0.5f);
  EXPECT_FALSE(wreck->crashed);
  // A heavy grounding wrecks her, and the wreck says so.
  s->water.aground = false;
  s->sog = 18.0f;
  steps(1);
  EXPECT_TRUE(wreck->crashed);
  EXPECT_EQ(wreck->cause, "aground");
  EXPECT_FALSE(s->enabled());
}

}  // namespace
}  // namespace sh
