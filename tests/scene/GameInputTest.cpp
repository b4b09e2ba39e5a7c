// The game scene headless: the HUD's layout and pointer handling without GL,
// the helm keys, and the HUD's places on screens of both orientations.
#include <gtest/gtest.h>

#include "GameHudFixture.h"

#include "camera/orbittarget.h"
#include "platform/core/FrameLoop.h"
#include "platform/hud/HudInput.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/ui/Slider.h"
#include "scene/GameScene.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

class GameInputTest : public test::GameHudFixture {};

TEST_F(GameInputTest, ClickOnStarboardRudderStepTurnsTheShip) {
  frame();
  ShipMMG& ship = *game.player.smmg;
  ship.u = 5.0f;
  click(game.player.rudderStbd);
  EXPECT_FLOAT_EQ(game.player.rudderset->value(), 10.0f);
  EXPECT_NEAR(ship.targetRudderAngle(), 10.0f * kDeg2Rad, 1e-6f);
  float ψ = ship.ψ;
  for (int second = 0; second < 3; ++second) {
    for (int i = 0; i < 500; ++i) frame();
    EXPECT_GT(ship.ψ, ψ) << second;
    ψ = ship.ψ;
  }
  EXPECT_GT(ship.rudderangle, 9.9f * kDeg2Rad);
}

TEST_F(GameInputTest, StepButtonsFollowTheTelegraph) {
  frame();
  click(game.player.rudderPort);
  click(game.player.rudderPort);
  EXPECT_FLOAT_EQ(game.player.rudderset->value(), -20.0f);
  click(game.player.rudderMid);
  EXPECT_FLOAT_EQ(game.player.rudderset->value(), 0.0f);
  const float max = game.player.rpmset->maxValue();
  click(game.player.rpmUp);
  EXPECT_FLOAT_EQ(game.player.rpmset->value(), std::nearbyint(max / 5.0f));
  click(game.player.rpmStop);
  EXPECT_FLOAT_EQ(game.player.rpmset->value(), 0.0f);
}

TEST_F(GameInputTest, DragOnTheRudderSliderSetsItAlongTheTrack) {
  frame();
  hud.layout().build(scene, screen);
  const Rect r = hud.layout().find(game.player.rudderset)->rect;
  in().setMousePosition({r.max.x - 1.0f, r.center().y});
  in().setMouseButton(0, true);
  frame();
  EXPECT_FLOAT_EQ(game.player.rudderset->value(), 40.0f);
  // Dragged past the left end, well below the track: the slider keeps the drag.
  in().setMousePosition({r.min.x - 50.0f, r.min.y - 80.0f});
  frame();
  EXPECT_FLOAT_EQ(game.player.rudderset->value(), -40.0f);
  in().setMousePosition(r.center());
  frame();
  EXPECT_FLOAT_EQ(game.player.rudderset->value(), 0.0f);
  in().setMouseButton(0, false);
  frame();
  EXPECT_NEAR(game.player.smmg->targetRudderAngle(), 0.0f, 1e-6f);
}

TEST_F(GameInputTest, DragThatStartsOnAControlNeverTurnsTheCamera) {
  frame();
  orbittarget& ot = *game.orbit;
  const float x0 = ot.xDeg, y0 = ot.yDeg;
  in().setMousePosition(centreOf(game.player.rudderMid));
  in().setMouseButton(0, true);
  frame();
  for (int i = 0; i < 10; ++i) {  // away over the sea, button still held
    in().setMousePosition(in().mousePosition() + Vec2(0.0f, 40.0f));
    in().setMouseDrag({0.0f, 4.0f});
    frame();
  }
  EXPECT_FLOAT_EQ(ot.xDeg, x0);
  EXPECT_FLOAT_EQ(ot.yDeg, y0);
  in().setMouseButton(0, false);
  frame();
  // A drag that starts over the sea turns it.
  in().setMousePosition({700.0f, 450.0f});
  in().setMouseButton(0, true);
  frame();
  in().setMouseDrag({3.0f, 0.0f});
  frame();
  EXPECT_NE(ot.xDeg, x0);
}

TEST_F(GameInputTest, PanelBackgroundsCountAsOverTheHud) {
  frame();
  hud.layout().build(scene, screen);
  const Rect r = hud.layout().find(game.player.rudderpanel->getComponent<Widget>())->rect;
  EXPECT_TRUE(in().overUi(r.min + Vec2(3.0f)));
  EXPECT_FALSE(in().overUi({700.0f, 450.0f}));
}

TEST_F(GameInputTest, HelmKeysCallTheHandlers) {
  frame();
  ShipMMG& s = *game.player.smmg;
  struct Case {
    int key;
    float rudder, rpmSign, bt;
  };
  // Applied in order, each from the state the previous left.
  const Case cases[] = {
      {keys::kRight, 10, 0, 0},     {keys::kRight, 20, 0, 0},      {keys::kLeft, 10, 0, 0},
      {keys::kSpace, 0, 0, 0},      {keys::kUp, 0, 1, 0},          {keys::letter('x'), 0, 0, 0},
      {keys::kDown, 0, -1, 0},      {keys::letter('x'), 0, 0, 0},  {keys::letter('e'), 0, 0, 1},
      {keys::letter('w'), 0, 0, 0}, {keys::letter('q'), 0, 0, -1},
  };
  const bool thruster = game.player.btbutton->activeInHierarchy();
  for (const Case& c : cases) {
    in().setKey(c.key, true);
    frame();
    in().setKey(c.key, false);
    frame();
    EXPECT_FLOAT_EQ(game.player.rudderset->value(), c.rudder) << c.key;
    const float rpm = game.player.rpmset->value();
    EXPECT_EQ(rpm > 0 ? 1 : rpm < 0 ? -1 : 0, static_cast<int>(c.rpmSign)) << c.key;
    const float bt = game.player.bowThrusterset->value();
    const int expectBt = thruster ? static_cast<int>(c.bt) : 0;
    EXPECT_EQ(bt > 0 ? 1 : bt < 0 ? -1 : 0, expectBt) << c.key;
  }
  EXPECT_NEAR(s.targetRudderAngle(), 0.0f, 1e-6f);
}

// Panels on screen and apart, on desktops and phones held either way.
TEST_F(GameInputTest, PanelsStayOnScreenAndApartInBothOrientations) {
  for (Vec2 size : {Vec2(1280, 720), Vec2(1920, 1080), Vec2(720, 1280), Vec2(540, 960),
                    Vec2(1080, 1920), Vec2(800, 1280)}) {
    screen = size;
    frame();
    hud.layout().build(scene, screen);
    std::vector<Rect> rects;
    for (Node* n :
         {&game.player.infotekst->node(), game.player.rudderpanel, game.player.singleproppanel,
          game.player.bowthrusterpanel, game.player.btbutton, &game.views.button->node(),
          game.hud->child("speedlabel"), &game.settings.open->node(),
          &game.views.cameramodetext->node(), &game.help.hudButton->node()}) {
      const HudItem* it = hud.layout().find(n->getComponent<Widget>());
      ASSERT_NE(it, nullptr) << n->name();
      const Rect& r = it->rect;
      EXPECT_GE(r.min.x, 0.0f) << n->name() << " " << size.x << "x" << size.y;
      EXPECT_GE(r.min.y, 0.0f) << n->name() << " " << size.x << "x" << size.y;
      EXPECT_LE(r.max.x, size.x) << n->name() << " " << size.x << "x" << size.y;
      EXPECT_LE(r.max.y, size.y) << n->name() << " " << size.x << "x" << size.y;
      rects.push_back(r);
    }
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const Rect& a = rects[i];
        const Rect& b = rects[j];
        const bool apart =
            a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
        // The tab stands on its own panel's top edge.
        if (i == 3 && j == 4) continue;
        EXPECT_TRUE(apart) << i << " and " << j << " overlap at " << size.x << "x" << size.y;
      }
  }
}

}  // namespace
}  // namespace sh
