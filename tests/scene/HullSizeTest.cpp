// Every ship type's hull as drawn, the box that collides and the hull the
// controller simulates are one size: length 49·scale and beam 7·scale·B in
// scene units, so that a graded ship length is one visible hull.
#include <gtest/gtest.h>

#include "game/ShipCatalogue.h"
#include "game/gamemanager.h"
#include "platform/core/FrameLoop.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBounds.h"
#include "scene/GameScene.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

TEST(HullSize, DrawnHullColliderAndModelAgreeForEveryType) {
  Scene scene;
  FrameLoop loop{scene};
  GameScene game = buildGameScene(scene);
  loop.runFrame(1.0f / 50.0f);
  const BoxCollider* box = game.player.root->getComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  for (const ShipType& t : shipTypes()) {
    ASSERT_TRUE(game.gm->startScenario({std::string(t.option), "Sea", 0.0f, 0.0f, false}));
    loop.runFrame(1.0f / 50.0f);
    Node* model = game.player.smmg->shipmodel;
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->name(), t.model);
    const MeshBounds drawn = meshBounds(*game.player.root, model);
    const MeshBounds wet = meshBounds(*game.player.root, model, 0.0f);
    const float L = t.sceneLength(), B = t.sceneBeam();
    // Length over all against the model's length between perpendiculars,
    // the waterline beam against the moulded beam: within 3 %. (The empty
    // bulker shows the loaded one's hull lifted: her waterline is higher up
    // the bilge.)
    EXPECT_NEAR(drawn.hi.z - drawn.lo.z, L, 0.03f * L) << t.option;
    if (t.key != "bulker-empty") {
      EXPECT_NEAR(wet.hi.x - wet.lo.x, B, 0.03f * B) << t.option;
      const float d = 7.0f * t.scale * t.d;
      EXPECT_NEAR(-wet.lo.y, d, 0.1f * d) << t.option;
    }
    // The box that collides is that hull.
    EXPECT_NEAR(box->size.z, drawn.hi.z - drawn.lo.z, 1e-3f * L) << t.option;
    EXPECT_NEAR(box->center.z, drawn.center().z, 1e-3f * L) << t.option;
    EXPECT_NEAR(box->size.x, B, 0.03f * B) << t.option;
  }
}

}  // namespace
}  // namespace sh
