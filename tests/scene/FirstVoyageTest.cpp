// The first voyage driven as a new player drives it, headless, then in a
// window in both orientations for a look at each step.
#include <gtest/gtest.h>

#include <string>

#include "GameHudFixture.h"
#include "GameWindowFixture.h"
#include "camera/cameramode.h"
#include "game/FirstVoyage.h"
#include "game/HelpPages.h"
#include "platform/hud/HudLayout.h"
#include "platform/input/Keys.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

using Step = FirstVoyage::Step;

class FirstVoyageTest : public test::GameHudFixture {
 protected:
  FirstVoyage& voyage() { return *game.voyage; }
  // Frames until the voyage leaves `s` (false when it never does).
  bool waitPast(Step s, int frames) {
    for (int i = 0; i < frames && voyage().step() == s; ++i) frame();
    return voyage().step() != s;
  }
};

TEST_F(FirstVoyageTest, EachStepWaitsForThePlayerAndTheEndIsKept) {
  frame();
  voyage().offer();
  ASSERT_EQ(voyage().step(), Step::Engine);
  EXPECT_TRUE(item(game.exercises.objective));
  EXPECT_EQ(game.exercises.objective->text, FirstVoyage::text(Step::Engine));
  EXPECT_TRUE(item(voyage().skip));
  for (int i = 0; i < 50; ++i) frame();
  EXPECT_EQ(voyage().step(), Step::Engine);  // nothing happens by itself
  for (int i = 0; i < 4; ++i) press(keys::kUp);
  EXPECT_EQ(voyage().step(), Step::Rudder);
  for (int i = 0; i < 3; ++i) press('+');  // 8X: the turn comes quicker
  for (int i = 0; i < 3; ++i) press(keys::kRight);
  ASSERT_TRUE(waitPast(Step::Rudder, 20000));
  EXPECT_EQ(voyage().step(), Step::Views);
  press(keys::letter('c'));
  EXPECT_EQ(voyage().step(), Step::Views);  // on board: not yet round
  press(keys::letter('c'));
  press(keys::letter('c'));
  EXPECT_EQ(voyage().step(), Step::Stop);
  // Full astern takes the way off her; STOP once she is nearly still.
  for (int i = 0; i < 8; ++i) press(keys::kDown);
  ShipMMG& ship = *game.player.smmg;
  for (int i = 0; i < 20000 && ship.u * 0.4f > 0.5f; ++i) frame();
  EXPECT_EQ(voyage().step(), Step::Stop);  // still going astern
  press(keys::letter('x'));
  EXPECT_EQ(voyage().step(), Step::Done);
  EXPECT_FALSE(item(voyage().skip));
  EXPECT_EQ(game.services.prefs->getInt(FirstVoyage::kKey), 1);
  ASSERT_TRUE(waitPast(Step::Done, 2000));
  EXPECT_FALSE(item(game.exercises.objective));
  voyage().offer();  // never offered again
  EXPECT_EQ(voyage().step(), Step::Off);
}

TEST_F(FirstVoyageTest, OneTapOnSkipEndsItForGoodAndHelpStartsItAgain) {
  frame();
  voyage().offer();
  click(voyage().skip);
  EXPECT_EQ(voyage().step(), Step::Off);
  EXPECT_FALSE(item(game.exercises.objective));
  EXPECT_EQ(game.services.prefs->getInt(FirstVoyage::kKey), 1);
  voyage().offer();
  EXPECT_EQ(voyage().step(), Step::Off);
  press(keys::letter('h'));
  click(game.help.voyage);
  EXPECT_EQ(voyage().step(), Step::Engine);
  EXPECT_FALSE(game.help.help->shown());
}

class FirstVoyageRenderTest : public test::GameWindowFixture {
 protected:
  // Each step as the player meets it, on screen with its SKIP.
  void steps(int w, int h) {
    open(w, h);
    simulate(20);
    FirstVoyage& v = *game->voyage;
    v.begin();
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    int n = 1;
    for (Step s : {Step::Engine, Step::Rudder, Step::Views, Step::Stop, Step::Done}) {
      if (s == Step::Rudder) game->player.smmg->rpmsinglebuttonup();
      if (s == Step::Views) game->player.smmg->ψ += 0.5f;
      if (s == Step::Stop) {
        game->views.modes->changecameramode();
        simulate(1);
        game->views.modes->changecameramode();
        game->views.modes->changecameramode();
      }
      if (s == Step::Done) {
        game->player.smmg->rpmcenter();
        game->player.smmg->u = 0.0f;
      }
      simulate(2);
      ASSERT_EQ(v.step(), s);
      renderAndRead("voyage-" + std::to_string(n++) + "-" + size + ".png");
      const HudLayout& layout = frame->hudInput().layout();
      const HudItem* line = layout.find(game->exercises.objective);
      ASSERT_NE(line, nullptr);
      EXPECT_GE(line->rect.min.x, 0.0f);
      EXPECT_LE(line->rect.max.x, static_cast<float>(w));
      if (s != Step::Done) {
        const HudItem* skip = layout.find(v.skip);
        ASSERT_NE(skip, nullptr);
        EXPECT_EQ(layout.hitInteractive(skip->rect.center()), skip);
      }
    }
  }
};

TEST_F(FirstVoyageRenderTest, EveryStepInLandscape) {
  steps(1280, 720);
}
TEST_F(FirstVoyageRenderTest, EveryStepInPortrait) {
  steps(390, 844);
}

}  // namespace
}  // namespace sh
