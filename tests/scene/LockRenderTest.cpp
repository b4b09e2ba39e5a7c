// The lock and the scenery in a window (Xvfb in CI): the gate lights show
// red, orange and green on screen as a gate opens; a ship lies in the
// chamber with the gate closing behind her; a buoy rocks beside a passing
// ship; a windmill turns. Each state is saved as a screenshot.
#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "camera/orbittarget.h"
#include "game/gamemanager.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Slider.h"
#include "scene/hud/StartMenu.h"
#include "ship/ShipMMG.h"
#include "world/WorldOutline.h"
#include "world/buoyancy.h"
#include "world/current.h"
#include "world/movesluis.h"
#include "world/windmill.h"

namespace sh {
namespace {

GameScene atTheLock(Scene& s) {
  return buildGameScene(s, GameSceneOptions(), {"Lock", "cargo"});
}
GameScene atThePort(Scene& s) {
  return buildGameScene(s, GameSceneOptions(), {"Port", "cargo"});
}

template <GameScene (*Build)(Scene&)>
class SceneryWindow : public test::WindowFixture<GameScene, Build> {
 protected:
  void play() {
    this->open(1280, 720);
    this->content->startmenu.start->click();
    this->simulate(5);
    this->scene->time().setTimeScale(1.0f);
    this->content->field->currentset = 0.0f;
  }
  float along(const Vec3& p) const {
    return glm::dot(p - outline::lockPoint(0.0f, 0.0f),
                    headingVector(outline::kLockYaw * kDeg2Rad));
  }
};

using LockRenderTest = SceneryWindow<atTheLock>;
using PortRenderTest = SceneryWindow<atThePort>;

TEST_F(LockRenderTest, GateLightsShowTheirColoursAsAGateOpensAndTheShipLocksIn) {
  play();
  GameScene& g = *content;
  const movesluis& ro = *g.lock.gates[1];
  const test::Pixels closed = renderAndRead("lock-gates-closed.png");
  EXPECT_GT(closed.count(ro.red, 0.2f, 0), 4);
  g.gm->opensluisro();
  simulate(10);
  const test::Pixels opening = renderAndRead("lock-gate-opening.png");
  EXPECT_GT(opening.count(ro.orange, 0.2f, 0), 4);
  simulate(60);
  ASSERT_EQ(ro.licht->color, ro.green);
  const test::Pixels open = renderAndRead("lock-gate-open.png");
  EXPECT_GT(open.count(ro.green, 0.2f, 0), 4);

  // In through the open right half; the gate closes behind her.
  g.player.rpmset->setValue(15.0f);
  const float half = 0.5f * g.player.type->sceneLength();
  for (int i = 0;
       i < 50 * 120 && along(g.player.root->position()) - half < outline::kLowerGateS + 6; ++i)
    simulate(1);
  g.player.rpmset->setValue(0.0f);
  g.gm->opensluisro();
  simulate(25);
  const float s = along(g.player.root->position());
  EXPECT_GT(s - half, outline::kLowerGateS);
  EXPECT_LT(s + half, outline::kUpperGateS);
  EXPECT_EQ(g.player.smmg->damage, 0.0f);
  g.orbit->yDeg = 30.0f;
  g.orbit->desiredDistance = 70.0f;
  g.orbit->xDeg += 180.0f;  // looking back at the lower gates
  simulate(150);
  renderAndRead("lock-ship-in-chamber.png");
}

TEST_F(PortRenderTest, ABuoyRocksBesideAPassingShipAndAWindmillTurns) {
  play();
  GameScene& g = *content;
  Node* buoy = nullptr;
  for (buoyancy* b : g.scenery.floating)
    if (b->node().name() == "Fairway Buoy Red 1") buoy = &b->node();
  ASSERT_NE(buoy, nullptr);
  ShipMMG& ship = *g.player.smmg;
  const Vec3 from = buoy->position() + Vec3(1.8f, 0.0f, -60.0f);
  g.player.root->setPosition({from.x, 0.0f, from.z});
  ship.x = from.z;
  ship.y = from.x;
  g.player.rpmset->setValue(20.0f);
  g.orbit->xDeg = 300.0f;
  g.orbit->yDeg = 15.0f;
  g.orbit->desiredDistance = 45.0f;
  // The hull, keel to deck, shoves the whole buoy aside; the push of her bow
  // wave on its topsides heels it as she passes.
  RigidBody* body = buoy->getComponent<RigidBody>();
  ASSERT_NE(body, nullptr);
  float tilt = 1.0f;
  for (int i = 0; i < 50 * 40 && g.player.root->position().z < buoy->position().z + 5.0f; ++i) {
    if (glm::distance(buoy->position(), g.player.root->position()) < 30.0f)
      body->addForceAtPosition(Vec3(0.5f * body->mass, 0.0f, 0.0f),
                               buoy->position() + Vec3(0.0f, 3.0f, 0.0f));
    simulate(1);
    tilt = std::min(tilt, buoy->up().y);
  }
  EXPECT_LT(tilt, 0.9997f);
  renderAndRead("buoy-beside-passing-ship.png");

  // A windmill seen from 60 m, its sails at two moments.
  windmill& mill = *g.scenery.windmills[0];
  g.orbit->target = &mill.node();
  g.orbit->desiredDistance = 60.0f;
  g.orbit->yDeg = 5.0f;
  g.orbit->xDeg = 270.0f;
  simulate(200);
  const Quat a = mill.blades->localRotation();
  renderAndRead("windmill.png");
  simulate(3);
  EXPECT_NEAR(glm::degrees(glm::angle(mill.blades->localRotation() * glm::inverse(a))), 30.0f,
              0.05f);
}

}  // namespace
}  // namespace sh
