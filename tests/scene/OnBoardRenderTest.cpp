// The on-board view from the bridge of every ship type, in a window: straight
// ahead over the bow the view is open (sea and sky at its centre, no funnel,
// crane or deckhouse in the way). Screenshots "onboard-<type>.png" are written
// to the test's working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameWindowFixture.h"
#include "camera/cameramode.h"
#include "camera/freelook.h"
#include "camera/onboard.h"
#include "game/ShipCatalogue.h"
#include "game/gamemanager.h"
#include "platform/ui/Dropdown.h"

namespace sh {
namespace {

using test::Pixels;

class OnBoardRenderTest : public test::GameWindowFixture {
 protected:
  void choose(Dropdown* d, std::string_view text) {
    for (size_t i = 0; i < d->options.size(); ++i)
      if (d->options[i] == text) d->setValue(static_cast<int>(i));
  }
};

TEST_F(OnBoardRenderTest, FromEveryBridgeTheViewAheadIsOpen) {
  open(1280, 720);
  simulate(5);
  gamemanager& gm = *game->gm;
  for (const ShipType& t : shipTypes()) {
    gm.restartknop();
    choose(gm.pages.ddship, t.option);
    choose(gm.pages.ddloc, "Sea");
    gm.restart();
    simulate(10);
    game->views.modes->changecameramode();
    simulate(20);
    const Pixels shot = renderAndRead("onboard-" + std::string(t.key) + ".png");
    // Over the bow, a little above the middle of the view, lies the horizon:
    // it looks the same with the ship's model hidden, so nothing of her is
    // in the way.
    Node* model = game->player.root->child(t.model);
    model->setActive(false);
    const Pixels bare = renderAndRead();
    model->setActive(true);
    float worst = 0.0f;
    // The first look dips 8° in a 60° tall view.
    const float horizon = shot.h * 0.5f + std::tan(8.0f * kDeg2Rad) /
                                              std::tan(0.5f * 60.0f * kDeg2Rad) * shot.h * 0.5f;
    for (float dx = -40.0f; dx <= 40.0f; dx += 8.0f)
      for (float dy = -6.0f; dy <= 6.0f; dy += 3.0f) {
        const float x = shot.w * 0.5f + dx, y = horizon + dy;
        worst = std::max(worst, glm::length(shot.at(x, y) - bare.at(x, y)));
      }
    EXPECT_LT(worst, 0.08f) << t.option;
    game->views.modes->returntoorbit();
  }
}

// From the ship's bridge at the port up into the free look: the camera flies
// off where the on-board view looked and climbs over the basin, never above 50.
TEST_F(OnBoardRenderTest, FreeLookOverThePort) {
  open(1280, 720);
  simulate(5);
  gamemanager& gm = *game->gm;
  gm.restartknop();
  choose(gm.pages.ddship, "Cruiseship");
  choose(gm.pages.ddloc, "Port");
  gm.restart();
  simulate(10);
  cameramode& cm = *game->views.modes;
  cm.changecameramode();
  simulate(5);
  // Turn to look back over the stern and up, then into the free look.
  game->views.ob->xDeg = 160.0f;
  game->views.ob->yDeg = -35.0f;
  simulate(2);
  cm.changecameramode();
  ASSERT_EQ(cm.modeValue(), "freelook");
  // Wheel steps along the line of sight: 7.5 units a second per notch.
  for (int i = 0; i < 200; ++i) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 10;
    SDL_PushEvent(&e);
    simulate(1);
  }
  EXPECT_GT(game->camera->position().y, 30.0f);
  EXPECT_LE(game->camera->position().y, 50.0f);
  // Then look down over the port.
  game->views.fl->yDeg = 30.0f;
  game->views.fl->xDeg = 20.0f;
  simulate(2);
  renderAndRead("freelook-port.png");
}

}  // namespace
}  // namespace sh
