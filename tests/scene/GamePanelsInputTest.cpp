// The settings panel, the sliding tabs and the game keys driven as a player
// drives them: clicks through the HUD and key presses, frame by frame.
#include <gtest/gtest.h>

#include "GameHudFixture.h"

#include "game/gamemanager.h"
#include "platform/core/FrameLoop.h"
#include "platform/hud/HudInput.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "scene/GameScene.h"

namespace sh {
namespace {

class GamePanelsInputTest : public test::GameHudFixture {
 protected:
  float scale() const { return scene.time().timeScale(); }
};

TEST_F(GamePanelsInputTest, TheBackdropKeepsClicksFromTheHelmWhileTheSettingsShow) {
  frame();
  const Vec2 up = item(game.player.rpmUp)->rect.center();
  click(game.settings.open);
  EXPECT_TRUE(game.gm->settingsOpen());
  EXPECT_EQ(scale(), 0.0f);
  clickAt(up);  // beside the card, on the backdrop
  EXPECT_EQ(game.player.rpmset->value(), 0.0f);
  EXPECT_TRUE(game.gm->settingsOpen());
  click(game.settings.ship);
  click(game.settings.pathprediction);
  EXPECT_EQ(game.gm->settings.pathpredictiontext->text, "Path Prediction - ON");
  EXPECT_TRUE(game.player.root->child("Line")->getComponent<LineRenderer>()->enabled());
  click(game.settings.historytrail);
  EXPECT_TRUE(game.player.root->child("Trail")->getComponent<TrailRenderer>()->enabled());
  click(game.gm->pages.shipmenu->child("shipback")->getComponent<Button>());
  click(game.settings.quit);
  EXPECT_TRUE(game.settings.quitconfirm->activeInHierarchy());
  press(keys::kEscape);  // the question goes with the panel
  press(keys::kEscape);
  EXPECT_FALSE(game.settings.quitconfirm->activeSelf());
  click(game.settings.close);
  EXPECT_FALSE(game.gm->settingsOpen());
  EXPECT_FLOAT_EQ(scale(), 0.1f);
  clickAt(up);
  EXPECT_GT(game.player.rpmset->value(), 0.0f);
}

TEST_F(GamePanelsInputTest, KeysPauseStepTheTimeAndOpenAndCloseTheSettings) {
  frame();
  struct Case {
    int key;
    float scale;
    bool open;
  };
  const Case cases[] = {
      {'+', 0.2f, false},          {keys::kKeypadPlus, 0.4f, false},
      {'-', 0.2f, false},          {keys::letter('p'), 0.0f, false},
      {keys::kEscape, 0.0f, true}, {keys::letter('p'), 0.0f, true},  // waits under the panel
      {keys::kBack, 0.0f, false},  {keys::letter('p'), 0.2f, false},
      {keys::kEscape, 0.0f, true}, {keys::kEscape, 0.2f, false},
  };
  for (const Case& c : cases) {
    press(c.key);
    EXPECT_FLOAT_EQ(scale(), c.scale) << c.key;
    EXPECT_EQ(game.gm->settingsOpen(), c.open) << c.key;
    EXPECT_EQ(game.gm->pages.settingspanel->activeSelf(), c.open) << c.key;
  }
  EXPECT_EQ(game.gm->panels.timetext->text, "2X");
  press(keys::letter('l'));
  EXPECT_EQ(game.gm->settings.pathpredictiontext->text, "Path Prediction - ON");
}

// Tabs slide their panels off the bottom edge and back, in both orientations:
// an open panel stands above the tab row and on screen, a closed one is out
// of sight, its tab still there.
TEST_F(GamePanelsInputTest, TabsSlideThePanelsOutOfSightAndBack) {
  struct Tab {
    Button* tab;
    Node* panel;
    const float* target;
    float open;
  };
  const Tab tabs[] = {
      {game.tabs.engineTab, game.gm->ship.enginepanel, &game.gm->panels.enginepaneltarget, 350},
      {game.tabs.rudderTab, game.gm->ship.rudderpanel, &game.gm->panels.rudderpaneltarget, 300},
      {game.tabs.timeTab, game.gm->panels.timepanel, &game.gm->panels.timepaneltarget, 200}};
  for (Vec2 size : {Vec2(1280, 720), Vec2(720, 1280), Vec2(844, 390), Vec2(390, 844)}) {
    screen = size;
    frame();
    for (const Tab& t : tabs) {
      for (int press = 0; press < 2; ++press) {
        click(t.tab);
        for (int i = 0; i < 60; ++i) frame();
        const bool open = *t.target == t.open;
        const HudItem* p = item(t.panel->getComponent<Widget>());
        const HudItem* tab = item(t.tab);
        ASSERT_TRUE(p && tab);
        EXPECT_GE(tab->rect.min.y, 0.0f);
        if (open) {
          EXPECT_GE(p->rect.min.y, tab->rect.max.y) << t.panel->name() << " " << size.x;
          EXPECT_LE(p->rect.max.y, size.y) << t.panel->name() << " " << size.x;
        } else {
          EXPECT_LE(p->rect.max.y, 0.5f) << t.panel->name() << " " << size.x;
        }
      }
    }
  }
}

// The whole card, every button of the main page included, is on screen on
// desktops and on phones held either way, and its buttons are a thumb wide
// (at least 36 points high on a phone whose screen is 390 points across).
TEST_F(GamePanelsInputTest, TheSettingsCardFitsEveryScreen) {
  for (Vec2 size : {Vec2(1280, 720), Vec2(844, 390), Vec2(390, 844), Vec2(720, 1280)}) {
    screen = size;
    frame();
    game.gm->opensettings();
    frame();
    const HudItem* card = item(game.settings.card->getComponent<Widget>());
    ASSERT_NE(card, nullptr);
    EXPECT_GE(card->rect.min.y, 0.0f) << size.x;
    EXPECT_LE(card->rect.max.y, size.y) << size.x;
    EXPECT_GE(card->rect.min.x, 0.0f) << size.x;
    EXPECT_LE(card->rect.max.x, size.x) << size.x;
    for (Button* b : {game.settings.graphics, game.settings.quit, game.settings.close}) {
      const HudItem* it = item(b);
      ASSERT_NE(it, nullptr);
      if (std::min(size.x, size.y) == 390.0f) {
        EXPECT_GE(it->rect.size().y, 36.0f) << size.x;
      }
    }
    game.gm->sluitsettings();
  }
}

}  // namespace
}  // namespace sh
