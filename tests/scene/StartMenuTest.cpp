// The game opens on the start menu over the running scene; START hands the
// camera to the player ship and the menu is gone for the run; CREDITS toggles
// its page; RATE opens the running platform's store page; QUIT ends the app.
#include <gtest/gtest.h>

#include "camera/orbittarget.h"
#include "game/gamemanager.h"
#include "game/opstart.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/FrameLoop.h"
#include "platform/hud/HudLayout.h"
#include "platform/input/Input.h"
#include "platform/services/SystemShell.h"
#include "platform/ui/Widget.h"
#include "scene/GameScene.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

struct FakeShell : SystemShell {
  std::string name = "Linux";
  std::string opened;
  int quits = 0;
  std::string platform() const override { return name; }
  bool canOpen = true;
  bool openUrl(const std::string& url) override {
    opened = url;
    return canOpen;
  }
  void quit() override { ++quits; }
  bool quitOffered = true;
  bool canQuit() const override { return quitOffered; }
};

class StartMenuTest : public ::testing::Test {
 protected:
  Scene scene;
  FrameLoop loop{scene};
  GameScene game = buildGameScene(scene, GameSceneOptions{.startMenu = true, .dataFolder = {}});
  FakeShell shell;
  opstart& menu = *game.startmenu.menu;
  orbittarget& ot = *game.orbit;

  void SetUp() override { menu.shell = &shell; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) loop.runFrame(1.0f / 50.0f);
  }
};

TEST_F(StartMenuTest, OpensOnTheMenuWithTheSimulationRunning) {
  frames(10);
  EXPECT_TRUE(game.startmenu.canvas->activeSelf());
  EXPECT_TRUE(game.startmenu.mainmenu->activeSelf());
  EXPECT_FALSE(game.startmenu.creditsmenu->activeSelf());
  EXPECT_FALSE(game.hud->activeSelf());
  EXPECT_EQ(ot.target, game.startmenu.showcase);
  EXPECT_FLOAT_EQ(ot.zoomDampening, 0.6f);
  EXPECT_FLOAT_EQ(ot.xDeg, 170.0f);
  EXPECT_FLOAT_EQ(ot.yDeg, 16.0f);
  EXPECT_FLOAT_EQ(ot.desiredDistance, 23.0f);
  EXPECT_TRUE(game.startmenu.music->isActiveAndEnabled());
  EXPECT_EQ(game.startmenu.music->clip, "menu");
  EXPECT_GT(scene.time().fixedStepCount(), 0);  // the scene runs behind the menu
  // The game manager started behind it and listens to the ship.
  EXPECT_EQ(game.gm->ship.smmg, game.player.smmg);
}

TEST_F(StartMenuTest, StartHandsTheCameraToTheShipInOrder) {
  frames(5);
  game.startmenu.start->click();
  EXPECT_FALSE(game.startmenu.showcase->activeSelf());
  EXPECT_EQ(ot.target, game.player.root);
  EXPECT_FLOAT_EQ(ot.zoomDampening, 6.0f);
  EXPECT_FLOAT_EQ(ot.xDeg, 342.0f);
  EXPECT_FLOAT_EQ(ot.yDeg, 18.0f);
  // 20 in the model's own units.
  const float k = game.player.smmg->shipmodel->localScale().z;
  EXPECT_FLOAT_EQ(ot.desiredDistance, 20.0f * k);
  EXPECT_FALSE(game.startmenu.music->enabled());
  EXPECT_TRUE(game.hud->activeSelf());
  EXPECT_FALSE(game.startmenu.canvas->activeSelf());
  EXPECT_FALSE(menu.enabled());

  frames(120);  // the orbit settles on the ship
  const Vec3 e = game.camera->eulerAngles();
  EXPECT_NEAR(e.y, 342.0f, 0.5f);
  EXPECT_NEAR(e.x, 18.0f, 0.5f);
  EXPECT_NEAR(glm::distance(game.camera->position(), game.player.root->position()), 20.0f * k,
              0.2f * k);
  EXPECT_FALSE(game.startmenu.canvas->activeSelf());  // never again this run
}

TEST_F(StartMenuTest, CreditsTogglesItsPage) {
  frames(2);
  game.startmenu.credits->click();
  EXPECT_FALSE(game.startmenu.mainmenu->activeSelf());
  EXPECT_TRUE(game.startmenu.creditsmenu->activeSelf());
  EXPECT_NE(game.startmenu.creditsText->text.find("Bullet Physics - zlib licence"),
            std::string::npos);
  game.startmenu.back->click();  // the credits handler a second time
  EXPECT_TRUE(game.startmenu.mainmenu->activeSelf());
  EXPECT_FALSE(game.startmenu.creditsmenu->activeSelf());
}

TEST_F(StartMenuTest, RateOpensThePlatformsStorePage) {
  menu.iosStoreUrl = "https://apps.apple.com/app/shiphandler/id1234567890";
  for (const char* platform : {"Android", "iOS", "Linux"}) {
    shell.name = platform;
    game.startmenu.rate->click();
    EXPECT_EQ(shell.opened,
              std::string(platform) == "Android" ? menu.androidStoreUrl : menu.iosStoreUrl);
  }
  game.startmenu.quit->click();
  EXPECT_EQ(shell.quits, 1);
}

// RATE shows only where a store page is configured, QUIT only where the
// platform can quit (a browser page cannot).
TEST_F(StartMenuTest, RateAndQuitShowOnlyWhereTheyMeanSomething) {
  struct Case {
    const char* platform;
    bool canQuit;
    bool rate, quit;
  };
  for (const Case c : {Case{"Android", true, true, true}, Case{"iOS", true, false, true},
                       Case{"Linux", true, false, true}, Case{"Emscripten", false, false, false},
                       Case{"Android", false, true, false}}) {
    Scene s;
    FrameLoop l{s};
    GameScene g = buildGameScene(s, GameSceneOptions{.startMenu = true, .dataFolder = {}});
    FakeShell sh;
    sh.name = c.platform;
    sh.quitOffered = c.canQuit;
    g.startmenu.menu->shell = &sh;
    l.runFrame(1.0f / 50.0f);
    EXPECT_EQ(g.startmenu.rate->node().activeSelf(), c.rate) << c.platform;
    EXPECT_EQ(g.startmenu.quit->node().activeSelf(), c.quit) << c.platform;
    g.startmenu.rate->click();
    EXPECT_EQ(sh.opened.empty(), !c.rate) << c.platform;
    // The shown buttons close up: one pitch between neighbours, no empty
    // place where a hidden one would stand, the column about the page's middle.
    const Vec2 screen{1280.0f, 720.0f};
    s.input().setScreenSize(screen);
    l.runFrame(1.0f / 50.0f);
    HudLayout layout;
    layout.build(s, screen);
    std::vector<Rect> column;
    for (Button* b : {g.startmenu.start, g.startmenu.exercises, g.startmenu.credits,
                      g.startmenu.rate, g.startmenu.quit})
      if (const HudItem* it = layout.find(b)) column.push_back(it->rect);
    ASSERT_EQ(column.size(), 3u + (c.rate ? 1u : 0u) + (c.quit ? 1u : 0u)) << c.platform;
    const float pitch = column[0].min.y - column[1].min.y;
    EXPECT_GT(pitch, column[0].size().y) << c.platform;
    for (size_t i = 1; i < column.size(); ++i)
      EXPECT_NEAR(column[i - 1].min.y - column[i].min.y, pitch, 0.01f) << c.platform << " " << i;
    const HudItem* page = layout.find(g.startmenu.mainmenu->getComponent<Widget>());
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(column.front().max.y, page->rect.max.y, 0.01f) << c.platform;
    EXPECT_NEAR(column.back().min.y, page->rect.min.y, 0.01f) << c.platform;
  }
}

// Every button is on screen and the topmost control at its centre, in both
// orientations, and the column leaves the middle of the screen to the showcase.
TEST_F(StartMenuTest, ButtonsReachableInBothOrientations) {
  for (Vec2 screen : {Vec2(1280.0f, 720.0f), Vec2(720.0f, 1280.0f), Vec2(390.0f, 844.0f)}) {
    scene.input().setScreenSize(screen);
    frames(1);
    HudLayout layout;
    layout.build(scene, screen);
    for (Button* b : {game.startmenu.start, game.startmenu.credits, game.startmenu.quit}) {
      const HudItem* it = layout.find(b);
      ASSERT_NE(it, nullptr) << b->label;
      EXPECT_GE(it->rect.min.x, 0.0f) << b->label << screen.x;
      EXPECT_LE(it->rect.max.x, screen.x) << b->label << screen.x;
      EXPECT_GE(it->rect.min.y, 0.0f) << b->label << screen.x;
      EXPECT_LE(it->rect.max.y, screen.y) << b->label << screen.x;
      EXPECT_EQ(layout.hitInteractive(it->rect.center()), it) << b->label << screen.x;
      EXPECT_FALSE(it->rect.contains(screen * 0.5f)) << b->label << screen.x;
    }
  }
}

// RATE where the address cannot be opened says so in one line; a later RATE
// that works takes the line away.
TEST_F(StartMenuTest, RateThatCannotOpenTheStorePageSaysSo) {
  shell.name = "Android";  // a platform with a store page: RATE shows
  frames(2);
  Text* line = menu.message;
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->node().activeSelf());
  shell.canOpen = false;
  game.startmenu.rate->click();
  EXPECT_TRUE(line->node().activeInHierarchy());
  EXPECT_EQ(line->text, "The store page could not be opened on this device.");
  frames(5);
  EXPECT_TRUE(game.startmenu.canvas->activeSelf());  // the game goes on
  shell.canOpen = true;
  game.startmenu.rate->click();
  EXPECT_FALSE(line->node().activeSelf());
}

}  // namespace
}  // namespace sh
