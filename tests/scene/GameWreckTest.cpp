// A wreck of the player ship in the game scene: the helm panels go, the
// restart button comes up at the top centre, the controller stops and the
// hull starts to sink; further contacts change nothing. Headless, then in a
// window for the screenshot.
#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "game/gamemanager.h"
#include "platform/core/FrameLoop.h"
#include "platform/hud/HudLayout.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Widget.h"
#include "scene/GameScene.h"
#include "ship/ShipMMG.h"
#include "ship/crash.h"

namespace sh {
namespace {

using test::Pixels;

// A contact with a static collider (no other body) at `sog` on a ship whose
// damage is already near the limit: impact² / 300 takes it past 1.
void contact(ShipMMG& s, float sog = 10.0f) {
  s.sog = sog;
  s.onCollisionEnter(Collision{});
}

std::vector<Node*> helmPanels(const GameScene& g) {
  return {g.gm->ship.enginepanel, g.gm->ship.rudderpanel, g.gm->ship.bowthrusterpanel};
}

class GameWreckTest : public ::testing::Test {
 protected:
  Scene scene;
  FrameLoop loop{scene};
  GameScene game = buildGameScene(scene);

  void steps(int n) {
    for (int i = 0; i < n; ++i) loop.runFrame(1.0f / 50.0f);
  }
  void wreck() {
    game.player.smmg->damage = 0.99f;
    contact(*game.player.smmg);
  }
};

TEST_F(GameWreckTest, RestartButtonIsTheGameManagersAndHiddenAtStart) {
  steps(5);
  ASSERT_NE(game.restartbutton, nullptr);
  EXPECT_EQ(game.restartbutton->node().name(), "restartbutton");
  EXPECT_EQ(game.restartbutton->label, "RESTART");
  Node* notice = game.wreck.notice;
  EXPECT_EQ(game.gm->ship.restartbutton, notice);
  EXPECT_EQ(notice->findDescendant("restartbutton"), &game.restartbutton->node());
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_EQ(game.gm->ship.enginepanel, game.player.singleproppanel);  // "Cargo Ship": one screw
  for (Node* p : helmPanels(game)) EXPECT_TRUE(p->activeSelf()) << p->name();
}

TEST_F(GameWreckTest, WreckShowsRestartAndHidesTheHelm) {
  steps(5);
  ShipMMG& ship = *game.player.smmg;
  wreck();
  EXPECT_TRUE(game.restartbutton->node().activeSelf());
  for (Node* p : helmPanels(game)) EXPECT_FALSE(p->activeSelf()) << p->name();
  const crash* c = game.player.root->getComponent<crash>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->crashed);
  EXPECT_FALSE(ship.enabled());
  EXPECT_GE(ship.damage, 1.0f);
  steps(5);
  EXPECT_TRUE(game.restartbutton->node().activeSelf());
  EXPECT_TRUE(c->crashed);
}

TEST_F(GameWreckTest, SecondContactDoesNothingMore) {
  steps(5);
  ShipMMG& ship = *game.player.smmg;
  wreck();
  steps(3);
  RigidBody* body = game.player.root->getComponent<RigidBody>();
  ASSERT_NE(body, nullptr);
  const float damage = ship.damage;
  const Vec3 velocity = body->velocity();
  // Whatever the player does to the HUD meanwhile stays as it is.
  game.restartbutton->node().setActive(false);
  game.player.rudderpanel->setActive(true);
  contact(ship, 15.0f);
  EXPECT_FLOAT_EQ(ship.damage, damage);
  EXPECT_EQ(body->velocity(), velocity);
  EXPECT_FALSE(game.restartbutton->node().activeSelf());
  EXPECT_TRUE(game.player.rudderpanel->activeSelf());
  EXPECT_FALSE(ship.enabled());
}

// The notice says what happened and what it cost, in the read-out's money
// format, while the read-out goes on showing the sinking hull's motion.
TEST_F(GameWreckTest, TheWreckNoticeSaysWhatHappenedAndTheReadOutLives) {
  steps(1);
  game.player.smmg->u = 10.0f;
  steps(20);
  wreck();
  EXPECT_EQ(game.wreck.damage->text, "Damage: 10,000,000 $");
  const std::string atWreck = game.player.infotekst->text;
  steps(30);
  EXPECT_NE(game.player.infotekst->text, atWreck);
  EXPECT_NE(game.player.infotekst->text.find("damage: 10,000,000 $"), std::string::npos);
}

// Thumb-sized buttons, the card on screen at the bottom and clear of the
// read-out and the camera-mode button in both orientations.
TEST_F(GameWreckTest, TheWreckNoticeSitsUnderTheReadOut) {
  steps(1);
  wreck();
  auto apart = [](const Rect& a, const Rect& b) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
  };
  for (Vec2 screen : {Vec2(1280.0f, 720.0f), Vec2(720.0f, 1280.0f), Vec2(540.0f, 960.0f),
                      Vec2(390.0f, 844.0f), Vec2(1024.0f, 768.0f)}) {
    scene.input().setScreenSize(screen);
    steps(1);  // the orientation follows the screen
    HudLayout layout;
    layout.build(scene, screen);
    const HudItem* card = layout.find(game.restartbutton->node().parent()->getComponent<Widget>());
    const HudItem* i = layout.find(game.player.infotekst);
    const HudItem* c = layout.find(game.views.button);
    ASSERT_NE(card, nullptr) << screen.x;
    ASSERT_NE(i, nullptr) << screen.x;
    ASSERT_NE(c, nullptr) << screen.x;
    EXPECT_GE(card->rect.min.x, 0.0f) << screen.x;
    EXPECT_LE(card->rect.max.x, screen.x) << screen.x;
    EXPECT_GE(card->rect.min.y, 0.0f) << screen.x;
    EXPECT_LT(card->rect.max.y, screen.y * 0.5f) << screen.x;  // below the ship, above the tabs
    EXPECT_GT(card->rect.min.y, 80.0f * card->scale) << screen.x;
    EXPECT_TRUE(apart(card->rect, i->rect)) << screen.x;
    EXPECT_TRUE(apart(card->rect, c->rect)) << screen.x;
    for (const Button* b : {game.restartbutton, game.wreck.mainmenu}) {
      const HudItem* it = layout.find(b);
      ASSERT_NE(it, nullptr) << screen.x;
      EXPECT_GE(it->rect.size().y / it->scale, 60.0f);
      EXPECT_EQ(layout.hitInteractive(it->rect.center()), it) << screen.x;
    }
  }
}

class GameWreckRenderTest : public test::GameWindowFixture {
 protected:
  // After a wreck: the notice with its red RESTART, then Esc, GRAPHICS,
  // CLOSE and RESTART, which must show the restart page alone.
  void wreckAndRestart(int w, int h) {
    open(w, h);
    simulate(100);
    game->player.smmg->damage = 0.99f;
    contact(*game->player.smmg);
    simulate(50);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    const Pixels shot = renderAndRead("wreck-notice-" + size + ".png");
    const HudLayout& layout = frame->hudInput().layout();
    const HudItem* b = layout.find(game->restartbutton);
    ASSERT_NE(b, nullptr);
    const Vec3 face = shot.at(b->rect.min.x + 8.0f, b->rect.center().y);
    EXPECT_GT(face.r, 0.6f);
    EXPECT_GT(face.r, face.g + 0.4f);
    EXPECT_GT(face.r, face.b + 0.4f);
    for (Node* p : helmPanels(*game))
      EXPECT_EQ(layout.find(p->getComponent<Widget>()), nullptr) << p->name();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    simulate(2);
    renderAndRead();
    auto centre = [this](const Widget* w) {
      const HudItem* it = frame->hudInput().layout().find(w);
      return it ? it->rect.center() : Vec2(-1.0f);
    };
    click(centre(game->settings.graphics));
    renderAndRead();
    click(centre(game->settings.close));
    renderAndRead();
    click(centre(game->restartbutton));
    renderAndRead();
    simulate(2);
    renderAndRead("settings-after-wreck-" + size + ".png");
    EXPECT_TRUE(game->gm->pages.menu2->activeSelf());
    EXPECT_FALSE(game->gm->pages.graphicsmenu->activeSelf());
    EXPECT_FALSE(game->gm->pages.menu1->activeSelf());
  }
};

TEST_F(GameWreckRenderTest, TheWreckNoticeOnScreenAfterTheWreckInLandscape) {
  wreckAndRestart(1280, 720);
}
TEST_F(GameWreckRenderTest, TheWreckNoticeOnScreenAfterTheWreckInPortrait) {
  wreckAndRestart(390, 844);
}

}  // namespace
}  // namespace sh
