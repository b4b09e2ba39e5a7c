// Keys as a player presses them: every press counts, however many fall into
// one frame, and a form or card on screen takes every key and touch, so
// nothing behind it moves.
#include <gtest/gtest.h>

#include "GameHudFixture.h"
#include "game/ExerciseMenu.h"
#include "game/gamemanager.h"
#include "game/gdpr.h"
#include "platform/input/Keys.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/Slider.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

class GameFormsAndKeysTest : public test::GameHudFixture {
 protected:
  // Presses a key `n` times within one frame (down and up each time).
  void quickPresses(int key, int n) {
    for (int i = 0; i < n; ++i) {
      in().setKey(key, true);
      in().setKey(key, false);
    }
    frame();
  }
  // The helm orders and the settings panel: what a stray key would move.
  struct Helm {
    float rpm, rudder, thruster;
    bool settings;
    bool operator==(const Helm&) const = default;
  };
  Helm helm() const {
    return {game.player.rpmset->value(), game.player.rudderset->value(),
            game.player.bowThrusterset->value(), game.gm->settingsOpen()};
  }
  // Every helm key and Esc, each pressed once, and a click where the
  // engine's step button lies.
  void tryEverything(Vec2 rpmUp) {
    for (int k : {keys::kUp, keys::kLeft, keys::letter('q'), keys::letter('e'), keys::kEscape,
                  keys::letter('p'), int('+')})
      press(k);
    clickAt(rpmUp);
  }
};

TEST_F(GameFormsAndKeysTest, EveryQuickPressInOneFrameIsOneStep) {
  frame();
  for (int i = 0; i < 4; ++i) press(keys::kUp);
  const float fourSteps = game.player.rpmset->value();
  press(keys::letter('x'));
  ASSERT_EQ(game.player.rpmset->value(), 0.0f);
  quickPresses(keys::kUp, 4);  // 12 ms apart: all in one frame
  EXPECT_FLOAT_EQ(game.player.rpmset->value(), fourSteps);
  quickPresses(keys::kLeft, 2);
  EXPECT_FLOAT_EQ(game.player.rudderset->value(), -20.0f);
  quickPresses('+', 2);  // 1X, 2X, 4X
  EXPECT_FLOAT_EQ(scene.time().timeScale(), 0.4f);
}

TEST_F(GameFormsAndKeysTest, TheConsentFormTakesEveryKeyAndTouch) {
  game.services.prefs->setInt(LocalConsent::kKey, 0);  // a first launch
  game.consent->LoadConsentForm();
  for (int i = 0; i < 6; ++i) frame();
  Node* form = scene.find("ConsentForm(Clone)");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->activeInHierarchy());
  const Vec2 rpmUp = centreOf(game.player.rpmUp);
  const Helm was = helm();
  tryEverything(rpmUp);
  EXPECT_EQ(helm(), was);
  EXPECT_FLOAT_EQ(scene.time().timeScale(), 0.1f);
  click(form->findDescendant("agree")->getComponent<Button>());
  EXPECT_EQ(scene.find("ConsentForm(Clone)"), nullptr);
  press(keys::letter('q'));
  EXPECT_LT(game.player.bowThrusterset->value(), 0.0f);  // the helm answers again
}

TEST_F(GameFormsAndKeysTest, AnExerciseBriefingTakesEveryKeyAndTouch) {
  for (int i = 0; i < 6; ++i) frame();
  if (Node* form = scene.find("ConsentForm(Clone)"))
    click(form->findDescendant("agree")->getComponent<Button>());
  const Vec2 rpmUp = centreOf(game.player.rpmUp);
  game.exercises.menu->openlist();
  game.exercises.menu->choose(0);
  frame();
  ASSERT_TRUE(game.exercises.menu->briefing->activeInHierarchy());
  const Helm was = helm();
  tryEverything(rpmUp);
  EXPECT_EQ(helm(), was);
  EXPECT_TRUE(game.exercises.menu->briefing->activeInHierarchy());
}

}  // namespace
}  // namespace sh
