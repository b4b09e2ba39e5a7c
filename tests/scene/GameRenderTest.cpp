#include <cstdlib>

#include "GameWindowFixture.h"
#include "game/ShipCatalogue.h"
#include "game/gamemanager.h"
#include "platform/hud/HudLayout.h"
#include "platform/ui/Slider.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

using test::Pixels;

class GameRenderTest : public test::GameWindowFixture {};

float diff(Vec3 a, Vec3 b) {
  return glm::length(a - b);
}

TEST_F(GameRenderTest, SeaSkyShipAndHudAreOnScreen) {
  open(1280, 720);
  // Two simulated seconds at the start's time scale of 0.1.
  simulate(1000);
  game->hud->setActive(false);
  const Pixels bare = renderAndRead();
  game->hud->setActive(true);
  const Pixels shot = renderAndRead("game-1280x720.png");

  // Sky above the horizon, sea below it, away from the HUD panels.
  const Vec3 sky = shot.at(900, 700);
  const Vec3 sea = shot.at(1000, 300);
  EXPECT_GT(diff(sky, sea), 0.08f) << "sky and sea look alike";
  EXPECT_GT(sky.b, sky.r);
  EXPECT_GT(sea.b, sea.r);
  // The ship sits at the centre of the orbit view.
  float shipDiff = 0.0f;
  for (int dx = -30; dx <= 30; dx += 10)
    for (int dy = -20; dy <= 20; dy += 10)
      shipDiff = std::max(shipDiff, diff(shot.at(640 + dx, 360 + dy), sea));
  EXPECT_GT(shipDiff, 0.15f) << "no ship near the centre";

  // The panels cover what the bare scene shows there.
  const HudLayout& layout = frame->hudInput().layout();
  for (Node* panel :
       {game->player.rudderpanel, game->player.singleproppanel, game->player.bowthrusterpanel}) {
    const HudItem* it = layout.find(panel->getComponent<Widget>());
    ASSERT_NE(it, nullptr) << panel->name();
    EXPECT_GE(it->rect.min.x, 0.0f);
    EXPECT_LE(it->rect.max.x, 1280.0f);
    const Vec2 corner = it->rect.min + Vec2(6.0f, 6.0f);  // panel background, clear of controls
    EXPECT_GT(diff(shot.at(corner.x, corner.y), bare.at(corner.x, corner.y)), 0.05f)
        << panel->name();
  }
  // Away from the panels the HUD leaves the scene alone.
  EXPECT_LT(diff(shot.at(900, 700), bare.at(900, 700)), 0.02f);
}

TEST_F(GameRenderTest, PortraitScreenshot) {
  open(720, 1280);
  simulate(50);
  const Pixels shot = renderAndRead("game-720x1280.png");
  const HudLayout& layout = frame->hudInput().layout();
  for (Node* panel :
       {game->player.rudderpanel, game->player.singleproppanel, game->player.bowthrusterpanel}) {
    const HudItem* it = layout.find(panel->getComponent<Widget>());
    ASSERT_NE(it, nullptr);
    EXPECT_GE(it->rect.min.x, 0.0f) << panel->name();
    EXPECT_LE(it->rect.max.x, 720.0f) << panel->name();
    EXPECT_GE(it->rect.min.y, 0.0f) << panel->name();
    EXPECT_LE(it->rect.max.y, 1280.0f) << panel->name();
  }
  EXPECT_EQ(shot.w, 720);
}

TEST_F(GameRenderTest, TwinScrewPanelOnASmallPortraitPhone) {
  open(540, 960);
  selectShipType(game->player, *findShipType("Cruiseship"));
  simulate(20);
  game->gm->openbowthruster();  // a phone upright starts with it closed
  simulate(40);
  const Pixels shot = renderAndRead("game-540x960-cruise.png");
  const HudLayout& layout = frame->hudInput().layout();
  const HudItem* twin = layout.find(game->player.twinproppanel->getComponent<Widget>());
  const HudItem* bt = layout.find(game->player.bowthrusterpanel->getComponent<Widget>());
  ASSERT_NE(twin, nullptr);
  ASSERT_NE(bt, nullptr);
  EXPECT_EQ(layout.find(game->player.singleproppanel->getComponent<Widget>()), nullptr);
  // Beside each other, or (a phone upright, the thruster's panel opened) above.
  EXPECT_TRUE(twin->rect.max.x <= bt->rect.min.x || twin->rect.max.y <= bt->rect.min.y);
  EXPECT_EQ(shot.h, 960);
}

TEST_F(GameRenderTest, ClickOnStarboardRudderStepTurnsTheShip) {
  open(1280, 720);
  simulate(2);
  ShipMMG& ship = *game->player.smmg;
  ship.u = 5.0f;  // under way, so that the rudder bites
  frame->hudInput().layout().build(*scene, frame->drawableSize());
  const HudItem* b = frame->hudInput().layout().find(game->player.rudderStbd);
  ASSERT_NE(b, nullptr);
  click(b->rect.center());
  EXPECT_FLOAT_EQ(game->player.rudderset->value(), 10.0f);
  // The heading grows, second after simulated second.
  float ψ = ship.ψ;
  for (int second = 0; second < 3; ++second) {
    simulate(500);
    EXPECT_GT(ship.ψ, ψ + 0.0005f) << "second " << second;
    ψ = ship.ψ;
  }
  renderAndRead("game-rudder10.png");
}

}  // namespace
}  // namespace sh
