// The tidal stream in the whole game scene: the game's current map is
// loaded, and a ship left stopped drifts with the map's current at the
// ship's position, at the map's speed and toward its direction.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/FrameLoop.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Slider.h"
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
  // The stream changes from pixel to pixel: compare with the map where the
  // ship is now. Neighbouring pixels differ by a level of the map (1/255 of
  // the setting, 1.4° in direction), which the easing follows within a step.
  const float level = game.field->currentset / 255.0f;
  ASSERT_TRUE(game.field->lookup(game.player.root->position(), dir, speed));
  EXPECT_NEAR(ship.currentspeed, speed, 2.0f * level + 1e-3f);
  EXPECT_NEAR(ship.currentdir, dir, 3.0f);
  const Vec3 from = game.player.root->position();
  seconds(1.0f);
  const Vec3 moved = game.player.root->position() - from;
  EXPECT_LT(ship.stw, 0.01f);
  EXPECT_NEAR(glm::length(moved), speed, 0.05f * speed + 2.0f * level);
  EXPECT_NEAR(std::atan2(moved.x, moved.z), std::remainder(dir * kDeg2Rad, 2.0f * kPi), 0.05f);
  EXPECT_NEAR(ship.sog, speed, 0.01f + 2.0f * level);
  EXPECT_FLOAT_EQ(ship.x, game.player.root->position().z);
  EXPECT_FLOAT_EQ(ship.y, game.player.root->position().x);
}

// The player's track aids are the ship node's direct children "Line" and
// "Trail", hidden at start; once shown, the path runs 15 points ahead of the
// ship under way, the history trail records the track over ground and the
// ship's own wake drifts off it with the tide.
TEST_F(GameCurrentTest, PredictedPathHistoryTrailAndTheWakeOfAShipUnderWay) {
  Node* ship = game.player.root;
  Node* line = ship->child("Line");
  Node* trail = ship->child("Trail");
  ASSERT_NE(line, nullptr);
  ASSERT_NE(trail, nullptr);
  auto* path = line->getComponent<LineRenderer>();
  auto* history = trail->getComponent<TrailRenderer>();
  ASSERT_EQ(path, game.field->prediction);
  ASSERT_EQ(history, game.field->history);
  EXPECT_FALSE(path->enabled());
  EXPECT_FALSE(history->enabled());
  showPredictedPath(game.track, true);
  showHistoryTrail(game.track, true);
  EXPECT_TRUE(path->enabled());
  EXPECT_TRUE(history->enabled());

  scene.time().setTimeScale(1.0f);
  game.field->currentset = 3.0f;
  game.player.rpmset->setValue(60.0f);
  seconds(60.0f);
  ShipMMG& s = *game.player.smmg;
  ASSERT_GT(s.stw, 2.0f);
  ASSERT_EQ(path->positions.size(), 15u);
  EXPECT_LT(glm::length(path->positions[0] - ship->position() - Vec3(0, 0.5f, 0)), 1e-3f);
  EXPECT_NEAR(glm::length(path->positions[14] - path->positions[0]), 14.0f * s.sog, 0.05f * s.sog);

  // The history keeps the ground track; the wake started at the same places
  // and has drifted with the current since.
  ASSERT_GT(history->points.size(), 10u);
  ASSERT_GT(game.track.wake->points.size(), 10u);
  const Vec3 firstTrack = history->points.front().position;
  seconds(5.0f);
  EXPECT_EQ(history->points.front().position, firstTrack);
  float dir = 0.0f, speed = 0.0f;
  game.field->lookup(ship->position(), dir, speed);
  const Vec3 w0 = game.track.wake->points.front().position;
  seconds(1.0f);
  const Vec3 w1 = game.track.wake->points.front().position;
  EXPECT_NEAR(glm::length(w1 - w0), s.currentspeed, 0.05f);
}

}  // namespace
}  // namespace sh
