// The help pages in a window, in both orientations: each page on an opaque
// card (nothing of the HUD shows through it), on screen whole.
#include <string>

#include "GameWindowFixture.h"
#include "game/HelpPages.h"
#include "platform/hud/HudLayout.h"
#include "platform/services/Card.h"
#include "platform/ui/Widget.h"

namespace sh {
namespace {

using test::Pixels;

class HelpRenderTest : public test::GameWindowFixture {
 protected:
  void pages(int w, int h) {
    open(w, h);
    simulate(20);
    HelpPages& help = *game->help.help;
    help.open();
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    for (int i = 0; i < static_cast<int>(help.pages.size()); ++i) {
      simulate(2);
      const Pixels shot = renderAndRead("help-" + std::to_string(i + 1) + "-" + size + ".png");
      const HudItem* card =
          frame->hudInput().layout().find(help.root->child("card")->getComponent<Widget>());
      ASSERT_NE(card, nullptr);
      EXPECT_GE(card->rect.min.x, 0.0f);
      EXPECT_LE(card->rect.max.x, static_cast<float>(w));
      EXPECT_GE(card->rect.min.y, 0.0f);
      EXPECT_LE(card->rect.max.y, static_cast<float>(h));
      // The card's face colour just inside its left edge, halfway up: opaque.
      const Vec3 face = shot.at(card->rect.min.x + 6.0f, card->rect.center().y);
      EXPECT_LT(glm::length(face - Vec3(card::kFace)), 0.05f) << i;
      help.next();
    }
  }
};

TEST_F(HelpRenderTest, EveryPageInLandscape) {
  pages(1280, 720);
}
TEST_F(HelpRenderTest, EveryPageInPortrait) {
  pages(390, 844);
}

}  // namespace
}  // namespace sh
