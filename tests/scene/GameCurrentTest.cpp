// The tidal stream in the whole game scene: the game's current map is
// loaded, and a ship left stopped drifts with the map's current at the
// ship's position, at the map's speed and toward its direction.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/FrameLoop.h"
#include "scene/GameScene.h"
#include "ship/ShipMMG.h"
#include "world/current.h"

namespace sh {
namespace {

class GameCurrentTest : public ::testing::Test {
 protected:
  Scene scene;
  FrameLoop loop{scene};
  GameScene game = buildGameScene(scene);

  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 50.0f); ++i) loop.runFrame(1.0f / 50.0f);
  }
};

TEST_F(GameCurrentTest, AStoppedShipDriftsWithTheMapsCurrent) {
  ASSERT_NE(game.field->currentmap, nullptr);
  scene.time().setTimeScale(1.0f);
  game.field->currentset = 2.0f;
  ShipMMG& ship = *game.player.smmg;
  float dir = 0.0f, speed = 0.0f;
  ASSERT_TRUE(game.field->lookup(game.player.root->position(), dir, speed));
  ASSERT_GT(speed, 0.3f);
  seconds(12.0f);  // the speed eases up at 1.25/s; the direction was set at start
  EXPECT_NEAR(ship.currentspeed, speed, 1e-3f);
  EXPECT_NEAR(ship.currentdir, dir, 1e-3f);
  const Vec3 from = game.player.root->position();
  seconds(10.0f);
  const Vec3 moved = game.player.root->position() - from;
  EXPECT_LT(ship.stw, 0.01f);
  EXPECT_NEAR(glm::length(moved), 10.0f * speed, 0.05f * speed);
  EXPECT_NEAR(std::atan2(moved.x, moved.z), std::remainder(dir * kDeg2Rad, 2.0f * kPi), 0.02f);
  EXPECT_NEAR(ship.sog, speed, 0.01f);
  EXPECT_FLOAT_EQ(ship.x, game.player.root->position().z);
  EXPECT_FLOAT_EQ(ship.y, game.player.root->position().x);
}

}  // namespace
}  // namespace sh
