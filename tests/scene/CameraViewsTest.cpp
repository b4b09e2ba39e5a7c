// The camera views in the game scene: the C key and the HUD button cycle them,
// and on every ship type the on-board eye can step along the line of sight
// (its own hull does not count as an obstacle).
#include <gtest/gtest.h>

#include <algorithm>

#include "GameHudFixture.h"

#include "camera/cameramode.h"
#include "camera/freelook.h"
#include "camera/onboard.h"
#include "camera/orbittarget.h"
#include "platform/core/FrameLoop.h"
#include "platform/hud/HudInput.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/physics/BoxCollider.h"
#include "scene/GameScene.h"
#include "scene/ShipPhysics.h"

namespace sh {
namespace {

class CameraViewsTest : public test::GameHudFixture {
 protected:
  void pressC() { press(keys::letter('c')); }
};

TEST_F(CameraViewsTest, TheKeyAndTheButtonCycleTheViews) {
  frame();
  cameramode& cm = *game.views.modes;
  EXPECT_EQ(game.views.cameramodetext->text, "Camera mode: FOLLOW");
  pressC();
  EXPECT_EQ(cm.modeValue(), "onboard");
  EXPECT_EQ(game.camera->parent(), game.player.root);
  hud.layout().build(scene, screen);
  const HudItem* b = hud.layout().find(game.views.button);
  ASSERT_NE(b, nullptr);
  in().setMousePosition(b->rect.center());
  in().setMouseButton(0, true);
  frame();
  in().setMouseButton(0, false);
  frame();
  EXPECT_EQ(cm.modeValue(), "freelook");
  EXPECT_EQ(game.views.cameramodetext->text, "Camera mode: FREELOOK");
  pressC();
  EXPECT_EQ(cm.modeValue(), "orbit");
  EXPECT_TRUE(game.orbit->enabled());
  EXPECT_FALSE(game.views.ob->enabled());
  EXPECT_FALSE(game.views.fl->enabled());
}

TEST_F(CameraViewsTest, OnEveryTypeTheBridgeEyeStepsForward) {
  frame();
  for (const ShipType& t : shipTypes()) {
    SCOPED_TRACE(std::string(t.option));
    selectShipType(game.player, t);
    fitShipPhysics(game.player.root, game.player.root->child(t.model));
    game.views.modes->returntoorbit();
    frame();
    pressC();
    ASSERT_EQ(game.camera->parent(), game.player.root);
    const Vec3 local = game.camera->localPosition();
    in().setAxes(0.0f, 0.0f, 0.5f);  // 7.5 units per second
    frame();
    const Vec3 step = game.camera->localPosition() - local;
    EXPECT_NEAR(glm::length(step), 7.5f / 50.0f, 1e-3f);
    EXPECT_GT(step.z, 0.9f * glm::length(step));  // along the bow, dipping a little
  }
}

// From the bridge into FREELOOK on every type: the view keeps its direction
// and starts clear of the ship's own hull box, the ship ahead of it.
TEST_F(CameraViewsTest, FreeLookStartsClearOfTheOwnShip) {
  frame();
  for (const ShipType& t : shipTypes()) {
    SCOPED_TRACE(std::string(t.option));
    selectShipType(game.player, t);
    fitShipPhysics(game.player.root, game.player.root->child(t.model));
    game.views.modes->returntoorbit();
    frame();
    pressC();
    frame();
    const Vec3 look = game.camera->forward();
    game.views.modes->changecameramode();
    ASSERT_EQ(game.views.modes->modeValue(), "freelook");
    EXPECT_GT(glm::dot(game.camera->forward(), look), 0.9999f);
    const BoxCollider* box = game.player.root->getComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    const Vec3 local =
        Vec3(glm::inverse(game.player.root->localToWorld()) * Vec4(game.camera->position(), 1.0f));
    const Vec3 d = glm::abs(local - box->center) - 0.5f * box->size;
    EXPECT_GT(std::max({d.x, d.y, d.z}), 2.0f) << "inside the ship";
    // The ship lies ahead of the view.
    const Vec3 toShip = game.player.root->position() - game.camera->position();
    EXPECT_GT(glm::dot(glm::normalize(toShip), game.camera->forward()), 0.5f);
  }
}

}  // namespace
}  // namespace sh
