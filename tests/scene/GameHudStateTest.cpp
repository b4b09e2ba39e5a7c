// What the HUD tells the player about the state of play: the pause, the
// panels a ship and a place have, and why the lock refused a gate.
#include <gtest/gtest.h>

#include "GameHudFixture.h"
#include "game/ExerciseMenu.h"
#include "game/ExerciseRunner.h"
#include "game/HelpPages.h"
#include "game/LockInterlock.h"
#include "game/PanelSlide.h"
#include "game/gamemanager.h"
#include "platform/input/Keys.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Slider.h"
#include "ship/ShipMMG.h"
#include "world/movesluis.h"

namespace sh {
namespace {

class GameHudStateTest : public test::GameHudFixture {
 protected:
  bool shown(const Widget* w) { return item(w) != nullptr; }
  bool shown(Node* n) { return item(n->getComponent<Widget>()) != nullptr; }
  void restartAs(const char* ship, const char* place) {
    ASSERT_TRUE(game.gm->startScenario({ship, place}));
    frame();
  }
  // Frames until the gates have finished moving.
  void settle() {
    for (int i = 0; i < 200; ++i) frame();
  }
};

TEST_F(GameHudStateTest, PauseReadsResumeWithAPausedMarkUntilResumed) {
  frame();
  Button* pause = game.tabs.timePause;
  Node* mark = game.hud->child("pausedmark");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(pause->label, "PAUSE");
  EXPECT_FALSE(shown(mark));
  press(keys::letter('p'));
  EXPECT_EQ(game.gm->panels.timetext->text, "0X");
  EXPECT_EQ(pause->label, "RESUME");
  EXPECT_TRUE(shown(mark));
  press(keys::kEscape);  // the settings panel covers the pause: no mark over it
  EXPECT_FALSE(shown(mark));
  press(keys::kEscape);
  EXPECT_TRUE(shown(mark));
  click(game.tabs.timeTab);
  for (int i = 0; i < 40; ++i) frame();
  click(pause);
  EXPECT_EQ(pause->label, "PAUSE");
  EXPECT_FALSE(shown(mark));
  EXPECT_FLOAT_EQ(scene.time().timeScale(), 0.1f);
}

TEST_F(GameHudStateTest, EveryPanelHasItsTitleAndOnlyAShipWithAThrusterHasTheThrusterPanel) {
  frame();
  EXPECT_TRUE(shown(game.player.bowthrusterpanel));
  EXPECT_TRUE(shown(game.player.bowthrusterpanel->child("bowthrustertitle")));
  restartAs("Battleship", "Sea");
  EXPECT_FALSE(shown(game.player.bowthrusterpanel));
  EXPECT_FALSE(shown(game.player.btbutton));
  restartAs("Cargo Ship", "Sea");
  EXPECT_TRUE(shown(game.player.bowthrusterpanel));
  for (Node* p : {game.player.singleproppanel, game.player.rudderpanel,
                  game.player.bowthrusterpanel, game.tabs.timepanel}) {
    int titles = 0;
    for (Node* c : p->children()) titles += c->name().find("title") != std::string::npos;
    EXPECT_EQ(titles, 1) << p->name();
  }
}

TEST_F(GameHudStateTest, TheLockGatesPanelShowsOnlyAtTheLockAndSaysWhyAGateStaysShut) {
  frame();
  EXPECT_FALSE(shown(game.lockcontrols));  // at Sea
  restartAs("Cargo Ship", "Port");
  EXPECT_FALSE(shown(game.lockcontrols));
  restartAs("Cargo Ship", "Lock");
  ASSERT_TRUE(shown(game.lockcontrols));
  auto gateButton = [this](const char* name) {
    return game.lockcontrols->child(name)->getComponent<Button>();
  };
  Node* why = game.lockcontrols->child("lockmessage");
  EXPECT_FALSE(shown(why));
  click(gateButton("sluisrobutton"));  // LOWER R opens
  settle();
  click(gateButton("sluislobutton"));  // LOWER L: held shut by LOWER R
  ASSERT_TRUE(shown(why));
  EXPECT_EQ(why->getComponent<Text>()->text, "close LOWER R first");
  click(gateButton("sluisrbbutton"));  // UPPER R may open with LOWER R
  settle();
  EXPECT_FALSE(showsRed(*game.lock.gates[3]));
  EXPECT_FALSE(showsRed(*game.lock.gates[1]));
  EXPECT_TRUE(showsRed(*game.lock.gates[0]));
  for (int i = 0; i < 250; ++i) frame();  // the message goes once read
  EXPECT_FALSE(shown(why));
}

// The engine lever's order by name, step by step both ways, on each lever.
TEST_F(GameHudStateTest, TheEngineLeverNamesItsTelegraphOrder) {
  frame();
  const char* ahead[] = {"DEAD SLOW\nAHEAD", "SLOW\nAHEAD", "HALF\nAHEAD", "FULL\nAHEAD",
                         "FULL\nAHEAD"};
  const char* astern[] = {"HALF\nAHEAD",       "SLOW\nAHEAD",  "DEAD SLOW\nAHEAD", "STOP",
                          "DEAD SLOW\nASTERN", "SLOW\nASTERN", "HALF\nASTERN",     "FULL\nASTERN"};
  EXPECT_EQ(game.player.rpmname->text, "STOP");
  for (const char* n : ahead) {
    press(keys::kUp);
    EXPECT_EQ(game.player.rpmname->text, n);
  }
  for (const char* n : astern) {
    press(keys::kDown);
    EXPECT_EQ(game.player.rpmname->text, n);
  }
  restartAs("Cruiseship", "Sea");  // twin screws: a name beside each lever
  press(keys::kUp);
  EXPECT_EQ(game.player.rpmBBname->text, "DEAD SLOW\nAHEAD");
  EXPECT_EQ(game.player.rpmSBname->text, "DEAD SLOW\nAHEAD");
  EXPECT_TRUE(shown(game.player.rpmBBname));
}

// The time panel opens beside its tab, at the screen's edge, clear of the
// ship in the middle of the view.
TEST_F(GameHudStateTest, TheTimePanelOpensOverItsTabClearOfTheShip) {
  for (Vec2 size : {Vec2(1280, 720), Vec2(390, 844)}) {
    screen = size;
    frame();
    if (game.gm->panels.timepaneltarget != kTimeStops.open) click(game.tabs.timeTab);
    for (int i = 0; i < 60; ++i) frame();
    const HudItem* p = item(game.tabs.timepanel->getComponent<Widget>());
    const HudItem* tab = item(game.tabs.timeTab);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(tab, nullptr);
    EXPECT_GE(p->rect.max.x, tab->rect.max.x - 1.0f) << size.x;
    EXPECT_LE(p->rect.max.x, size.x) << size.x;
    EXPECT_GT(p->rect.max.x, size.x * 0.85f) << size.x;  // at the edge
    if (size.x > size.y) {
      EXPECT_GT(p->rect.min.x, size.x * 0.5f);  // clear of the ship in the middle
    }
    EXPECT_GT(p->rect.min.y, tab->rect.max.y) << size.x;
  }
}

// HELP from every way in: H, F1, the HUD's ? and the settings' HELP; the
// game waits while it shows, one page at a time, and Esc closes it.
TEST_F(GameHudStateTest, HelpOpensFromEveryWayInAndTheGameWaits) {
  frame();
  HelpPages& h = *game.help.help;
  auto onePage = [&h] {
    int n = 0;
    for (Node* p : h.pages) n += p->activeInHierarchy();
    return n == 1;
  };
  press(keys::letter('h'));
  ASSERT_TRUE(h.shown());
  EXPECT_TRUE(onePage());
  EXPECT_EQ(scene.time().timeScale(), 0.0f);
  const std::string keysText = h.controls->text;
  EXPECT_NE(keysText.find("F1"), std::string::npos);
  press(keys::kUp);  // the helm waits under the help
  EXPECT_EQ(game.player.rpmset->value(), 0.0f);
  const int last = static_cast<int>(h.pages.size()) - 1;
  for (int i = 0; i < last; ++i) click(h.nextButton);
  EXPECT_EQ(h.page(), last);
  EXPECT_TRUE(onePage());
  EXPECT_FALSE(h.nextButton->interactable);
  click(h.backButton);
  EXPECT_EQ(h.page(), last - 1);
  press(keys::kEscape);
  EXPECT_FALSE(h.shown());
  EXPECT_FALSE(game.gm->settingsOpen());
  EXPECT_FLOAT_EQ(scene.time().timeScale(), 0.1f);

  press(keys::kF1);
  EXPECT_TRUE(h.shown());
  EXPECT_EQ(h.page(), 0);
  click(game.help.close);
  EXPECT_FALSE(h.shown());
  click(game.help.hudButton);
  EXPECT_TRUE(h.shown());
  press(keys::kEscape);
  press(keys::kEscape);  // the settings, then HELP on their main page
  click(game.settings.help);
  EXPECT_TRUE(h.shown());
  press(keys::kEscape);
  EXPECT_TRUE(game.gm->settingsOpen());  // back on the settings
  press(keys::kEscape);
  EXPECT_FLOAT_EQ(scene.time().timeScale(), 0.1f);

  in().setPlatformName("Android");
  in().setMousePresent(false);
  press(keys::letter('h'));
  EXPECT_NE(h.controls->text, keysText);
  EXPECT_NE(h.controls->text.find("pinch"), std::string::npos);
}

// MAIN MENU from the settings and from the wreck notice: the start menu
// again, and START plays on; during an exercise the settings ask first.
TEST_F(GameHudStateTest, MainMenuLeadsBackToTheStartMenuAndStartPlaysOn) {
  frame();
  auto onMenu = [this] { return shown(game.startmenu.start) && !game.hud->activeInHierarchy(); };
  press(keys::kEscape);
  click(game.settings.mainmenu);
  EXPECT_TRUE(onMenu());
  EXPECT_FALSE(game.gm->settingsOpen());
  click(game.startmenu.start);
  EXPECT_FALSE(onMenu());
  EXPECT_FLOAT_EQ(scene.time().timeScale(), 0.1f);

  game.exercises.menu->openlist();
  game.exercises.menu->choose(0);
  game.exercises.menu->startexercise();
  frame();
  ASSERT_TRUE(game.exercises.runner->running());
  press(keys::kEscape);
  click(game.settings.mainmenu);
  ASSERT_TRUE(shown(game.settings.menuconfirm));
  click(game.settings.menuconfirm->child("menuno")->getComponent<Button>());
  EXPECT_TRUE(game.exercises.runner->running());
  click(game.settings.mainmenu);
  click(game.settings.menuYes);
  EXPECT_TRUE(onMenu());
  EXPECT_FALSE(game.exercises.runner->running());
  click(game.startmenu.start);

  game.player.smmg->damage = 0.99f;
  game.player.smmg->sog = 10.0f;
  game.player.smmg->onCollisionEnter(Collision{});
  frame();
  ASSERT_TRUE(shown(game.wreck.mainmenu));
  click(game.wreck.mainmenu);
  EXPECT_TRUE(onMenu());
  EXPECT_TRUE(game.player.smmg->enabled());  // afloat again for START
  click(game.startmenu.start);
  EXPECT_FALSE(shown(game.wreck.notice));
  EXPECT_TRUE(shown(game.player.rudderpanel));
}

}  // namespace
}  // namespace sh
