// The first current field: with no current, speed and course over ground are
// those through the water, and the ships are not moved.
#include <gtest/gtest.h>

#include "ship/ShipMMG.h"
#include "support/SceneFixture.h"
#include "world/ShipMMG-NPC.h"
#include "world/current.h"

namespace sh {
namespace {

class CurrentTest : public test::SceneFixture {};

TEST_F(CurrentTest, WithoutCurrentGroundEqualsWater) {
  Node* p = scene.createNode("ship");
  p->setPosition({734.2f, 0, -1148});
  auto* player = scene.addComponent<ShipMMG>(p);
  player->ship = p;
  player->player = true;
  Node* n = scene.createNode("npc");
  n->setPosition({100, 0, 50});
  n->setEulerAngles({0, 120, 0});
  auto* npc = scene.addComponent<ShipMMGNPC>(n);
  npc->rpm = 10.0f;
  Node* inactive = scene.createNode("hidden");
  auto* hidden = scene.addComponent<ShipMMGNPC>(inactive);
  inactive->setActive(false);
  auto* field = scene.addComponent<current>(scene.createNode("current"));
  setTimeScale(1.0f);
  player->u = 7.0f;
  steps(200);
  ASSERT_EQ(field->mmg, player);
  ASSERT_EQ(field->mmgnpc.size(), 1u);  // only active ships are bound
  EXPECT_NE(hidden, nullptr);
  EXPECT_GT(npc->stw, 0.3f);
  EXPECT_NEAR(npc->sog, npc->stw, 1e-4f);
  EXPECT_NEAR(npc->cog, npc->ctw, 1e-4f);
  EXPECT_NEAR(player->sog, player->stw, 1e-4f);
  EXPECT_NEAR(player->cog, player->ctw, 1e-4f);
  EXPECT_EQ(npc->currentspeed, 0.0f);
  EXPECT_EQ(npc->currentdir, 0.0f);
  EXPECT_FLOAT_EQ(npc->x, n->position().z);
  EXPECT_FLOAT_EQ(npc->y, n->position().x);
  EXPECT_FLOAT_EQ(player->x, p->position().z);
}

TEST_F(CurrentTest, AWreckIsNotDriftedButStillServed) {
  Node* n = scene.createNode("npc");
  auto* npc = scene.addComponent<ShipMMGNPC>(n);
  scene.addComponent<current>(scene.createNode("current"));
  steps(1);
  npc->setEnabled(false);
  npc->currentspeed = 2.0f;  // as a later current map would set it
  npc->currentdir = 90.0f;
  steps(50);
  EXPECT_NEAR(n->position().x, 0.0f, 1e-6f);
  EXPECT_NEAR(npc->sog, 2.0f, 1e-4f);
  EXPECT_NEAR(npc->cog, kPi / 2, 1e-4f);
}

}  // namespace
}  // namespace sh
