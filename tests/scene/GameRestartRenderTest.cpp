// The restart seen in a window: each ship type just after a restart at the
// Port, the restart page with its ship-type list open (landscape and
// portrait), and a tip card between scenarios. Screenshots are written to the
// test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "GameWindowFixture.h"
#include "game/Ads.h"
#include "game/ShipCatalogue.h"
#include "game/gamemanager.h"
#include "platform/hud/HudInput.h"
#include "platform/hud/HudLayout.h"
#include "platform/services/Card.h"
#include "platform/services/TipCards.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Widget.h"
#include "scene/GameScene.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

using test::Pixels;

class GameRestartRenderTest : public test::GameWindowFixture {
 protected:
  void choose(Dropdown* d, std::string_view text) {
    for (size_t i = 0; i < d->options.size(); ++i)
      if (d->options[i] == text) d->setValue(static_cast<int>(i));
  }
  // Where a widget lies on screen this frame, or null when hidden.
  const HudItem* laidOut(const Widget* w) {
    frame->hudInput().layout().build(*scene, window.drawableSize());
    return frame->hudInput().layout().find(w);
  }
};

TEST_F(GameRestartRenderTest, EveryTypeJustAfterARestartAtThePort) {
  open(1280, 720);
  simulate(20);
  gamemanager& gm = *game->gm;
  for (const ShipType& t : shipTypes()) {
    gm.restartknop();
    choose(gm.pages.ddship, t.option);
    choose(gm.pages.ddloc, "Port");
    gm.restart();
    simulate(120);  // the orbit camera settles on the ship
    const std::string name = "restart-port-" + std::string(t.key) + ".png";
    const Pixels shot = renderAndRead(name);
    // The orbit looks down on the ship from behind: the middle of the view
    // is hull, not the plain sea or sky around it.
    const Vec3 mid = shot.at(shot.w * 0.5f, shot.h * 0.5f);
    const Vec3 sea = shot.at(shot.w * 0.5f, shot.h * 0.08f);
    EXPECT_GT(glm::length(mid - sea), 0.05f) << t.option;
    EXPECT_NE(laidOut(gm.ship.enginepanel->getComponent<Widget>()), nullptr) << t.option;
    EXPECT_EQ(laidOut(game->restartbutton), nullptr) << t.option;
  }
}

TEST_F(GameRestartRenderTest, TheOpenShipListLiesOverThePanelInBothOrientations) {
  for (Vec2 size : {Vec2(1280, 720), Vec2(720, 1280)}) {
    open(static_cast<int>(size.x), static_cast<int>(size.y));
    simulate(5);
    gamemanager& gm = *game->gm;
    gm.restartknop();
    simulate(2);
    renderAndRead(size.x > size.y ? "restart-page-1280x720.png" : "restart-page-720x1280.png");
    const HudItem* box = laidOut(gm.pages.ddship);
    ASSERT_NE(box, nullptr);
    click(box->rect.center());  // opens the list
    ASSERT_TRUE(gm.pages.ddship->expanded);
    const Pixels shot = renderAndRead(size.x > size.y ? "restart-page-list-1280x720.png"
                                                      : "restart-page-list-720x1280.png");
    box = laidOut(gm.pages.ddship);
    ASSERT_NE(box, nullptr);
    // Every row on screen and at least a thumb tall (44 px at this size).
    for (int i = 0; i < static_cast<int>(gm.pages.ddship->options.size()); ++i) {
      const Rect r = HudLayout::optionRect(*box, i);
      EXPECT_GE(r.min.y, 0.0f) << i;
      EXPECT_LE(r.max.y, size.y) << i;
      EXPECT_GE(r.size().y, 44.0f) << i;
    }
    // A tap on the battleship's row chooses it; the list closes.
    click(HudLayout::optionRect(*box, 0).center());
    EXPECT_FALSE(gm.pages.ddship->expanded);
    EXPECT_EQ(gm.pages.ddship->selectedText(), "Battleship");
    // Opened again, a tap outside it only closes it.
    click(box->rect.center());
    ASSERT_TRUE(gm.pages.ddship->expanded);
    click({5.0f, 5.0f});
    EXPECT_FALSE(gm.pages.ddship->expanded);
    EXPECT_EQ(gm.pages.ddship->selectedText(), "Battleship");
    (void)shot;
    TearDown();
    window.close();
  }
}

// A restart with the advert gate open: the tip card covers the screen over
// the restarted scene, and CLOSE takes it away.
TEST_F(GameRestartRenderTest, ATipCardBetweenScenarios) {
  open(1280, 720);
  simulate(10);  // the first card is loaded
  gamemanager& gm = *game->gm;
  game->ads->timelastad = -100.0f;  // the last advert long ago
  gm.restartknop();
  choose(gm.pages.ddship, "Navy Supply Ship");
  gm.restart();
  Node* card = scene->find("InterstitialCard");
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(gm.pages.settingspanel->activeSelf());  // the restart went on to its end
  EXPECT_FLOAT_EQ(scene->time().timeScale(), 0.1f);
  simulate(2);
  const Pixels shot = renderAndRead("tip-card-1280x720.png");
  const Vec3 face = shot.at(shot.w * 0.5f - 300.0f, shot.h * 0.5f);
  EXPECT_LT(glm::length(face - Vec3(card::kFace)), 0.08f);
  const Vec3 backdrop = shot.at(20.0f, shot.h * 0.5f);  // the dimmed game
  EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 0.6f);
  Widget* close = card->findDescendant("close")->getComponent<Widget>();
  const HudItem* it = laidOut(close);
  ASSERT_NE(it, nullptr);
  // A tap through the HUD's pointer handling (the layout of this frame).
  HudInput& hud = frame->hudInput();
  hud.pointerDown(HudInput::kMouse, it->rect.center());
  hud.pointerUp(HudInput::kMouse);
  simulate(3);
  EXPECT_EQ(scene->find("InterstitialCard"), nullptr);
  EXPECT_GT(game->ads->timelastad, 0.0f);
}

}  // namespace
}  // namespace sh
