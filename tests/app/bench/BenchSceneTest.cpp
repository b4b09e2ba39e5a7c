// The bench scene: three ships in their lanes, presets reaching the records
// once the ships have started, each slider pair bound to its own ship.
#include <gtest/gtest.h>

#include "app/bench/BenchScene.h"
#include "model/Slots.h"
#include "platform/core/Math.h"
#include "support/SceneFixture.h"

namespace sh::test {
namespace {

class BenchSceneTest : public SceneFixture {
 protected:
  BenchScene bench = buildBenchScene(scene);
};

TEST_F(BenchSceneTest, PresetsReachTheShipsWhenTheyStart) {
  frames(1);
  EXPECT_EQ(bench.copy2->input()[slots::snpm], kBenchRpm);
  EXPECT_FLOAT_EQ(bench.copy2->input()[slots::sδ], kBenchRudder);
  EXPECT_EQ(bench.copy3->input()[slots::snpm], kBenchRpmScaled);
  EXPECT_FLOAT_EQ(bench.copy3->input()[slots::sδ], kBenchRudder);
  EXPECT_EQ(bench.vopy->state()[slots::snpm], kBenchRpm);
  EXPECT_FLOAT_EQ(bench.vopy->state()[slots::sδ], kBenchRudderDegrees * kDeg2Rad);
}

TEST_F(BenchSceneTest, ShipsSailAheadInTheirOwnLanes) {
  frames(1);
  const float t0 = bench.vopy->currentTime;
  steps(500);  // 10 s at time scale 1
  const float lanes[] = {-60.0f, 0.0f, 60.0f};
  const Node* nodes[] = {&bench.copy2->node(), &bench.copy3->node(), &bench.vopy->node()};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Vec3 p = nodes[i]->position();
    EXPECT_GT(p.z, 0.3f);              // under way, heading north
    EXPECT_NEAR(p.x, lanes[i], 2.0f);  // still in its lane
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_GT(nodes[i]->eulerAngles().y, 0.0f);  // starboard rudder
  }
  EXPECT_NEAR(bench.vopy->currentTime - t0, 10.0f, 1e-3f);
}

TEST_F(BenchSceneTest, EachSliderPairDrivesItsOwnShip) {
  frames(1);
  bench.copy2Rudder->setValue(-0.4f);
  EXPECT_FLOAT_EQ(bench.copy2->input()[slots::sδ], -0.4f);
  EXPECT_FLOAT_EQ(bench.copy3->input()[slots::sδ], kBenchRudder);
  bench.copy3Rpm->setValue(7.0f);
  EXPECT_EQ(bench.copy3->input()[slots::snpm], 7.0f);
  EXPECT_EQ(bench.copy2->input()[slots::snpm], kBenchRpm);
  bench.vopyRudder->setValue(-30.0f);
  EXPECT_FLOAT_EQ(bench.vopy->state()[slots::sδ], -30.0f * kDeg2Rad);
  EXPECT_EQ(bench.vopy->rudderangle, -30.0f);
}

}  // namespace
}  // namespace sh::test
