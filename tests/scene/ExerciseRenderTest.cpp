// The exercise pages and the objective line in a window, landscape and
// portrait: every page lies inside the screen, the debrief draws the track.
#include <gtest/gtest.h>

#include <cmath>

#include "ExercisePilots.h"
#include "GameWindowFixture.h"
#include "game/ExerciseMenu.h"
#include "game/ExerciseRunner.h"
#include "platform/hud/HudLayout.h"
#include "platform/services/TipCards.h"
#include "platform/ui/Plot.h"

namespace sh {
namespace {

using test::Pixels;

class ExerciseRenderTest : public test::GameWindowFixture {
 protected:
  ExerciseMenu& menu() { return *game->exercises.menu; }

  void expectOnScreen(Widget* w, Vec2 screen) {
    frame->hudInput().layout().build(*scene, frame->drawableSize());
    const HudItem* it = frame->hudInput().layout().find(w);
    ASSERT_NE(it, nullptr) << w->node().name();
    EXPECT_GE(it->rect.min.x, 0.0f) << w->node().name();
    EXPECT_GE(it->rect.min.y, 0.0f) << w->node().name();
    EXPECT_LE(it->rect.max.x, screen.x) << w->node().name();
    EXPECT_LE(it->rect.max.y, screen.y) << w->node().name();
  }

  // The pages of one exercise: list, briefing, the run, the debrief.
  void walkThrough(Vec2 size, const std::string& tag) {
    open(static_cast<int>(size.x), static_cast<int>(size.y));
    simulate(2);
    menu().openlist();
    expectOnScreen(menu().list->getComponent<Widget>(), size);
    renderAndRead("exercise-list-" + tag + ".png");
    menu().choose(3);  // the Williamson turn
    expectOnScreen(menu().briefing->getComponent<Widget>(), size);
    renderAndRead("exercise-briefing-" + tag + ".png");
    menu().startexercise();
    test::WilliamsonPilot pilot{game->player};
    for (int i = 0; i < 4000; ++i) {
      pilot();
      simulate(1);
    }
    expectOnScreen(game->exercises.objective, size);
    renderAndRead("exercise-objective-" + tag + ".png");
    for (int i = 0; i < 100000 && game->exercises.runner->running(); ++i) {
      pilot();
      simulate(1);
    }
    ASSERT_TRUE(menu().debrief->activeSelf());
    expectOnScreen(menu().debrief->getComponent<Widget>(), size);
    const Pixels shot = renderAndRead("exercise-debrief-" + tag + ".png");
    // The own track and the last outline are drawn in amber on the chart.
    const HudItem* chart = frame->hudInput().layout().find(menu().trackChart);
    ASSERT_NE(chart, nullptr);
    int amber = 0;
    for (float y = chart->rect.min.y; y < chart->rect.max.y; y += 1.0f)
      for (float x = chart->rect.min.x; x < chart->rect.max.x; x += 1.0f) {
        const Vec3 c = shot.at(x, y);
        amber += c.r > 0.8f && c.g > 0.6f && c.b < 0.4f;
      }
    EXPECT_GT(amber, 200);
  }
};

// The debrief of a passed, a failed and a wrecked berthing at the port.
TEST_F(ExerciseRenderTest, BerthingDebriefsPassedFailedAndWrecked) {
  open(1280, 720);
  simulate(2);
  enum class Run { Careful, Careless, Ram };
  for (Run run : {Run::Careful, Run::Careless, Run::Ram}) {
    menu().openlist();
    menu().choose(0);
    menu().startexercise();
    test::BerthingPilot pilot =
        run == Run::Careless ? test::BerthingPilot{game->player, {724.0f, 181.4f}, 3.0f, true, 0.0f}
                             : test::BerthingPilot{game->player};
    // Full ahead up the basin into its head.
    auto ram = [this] {
      game->player.rudderset->setValue(0.0f);
      game->player.rpmset->setValue(game->player.rpmset->maxValue());
    };
    if (run == Run::Careful) {
      for (int i = 0; i < 20000; ++i) {
        pilot();
        simulate(1);
      }
      renderAndRead("exercise-berthing-run-1280x720.png");
    }
    for (int i = 0; i < 200000 && game->exercises.runner->running(); ++i) {
      if (run == Run::Ram)
        ram();
      else
        pilot();
      simulate(1);
    }
    ASSERT_TRUE(menu().debrief->activeSelf());
    const Gradesheet& sheet = game->exercises.runner->result().sheet;
    EXPECT_EQ(sheet.overall == Grade::Failed, run != Run::Careful);
    if (run == Run::Ram) {
      EXPECT_EQ(sheet.outcome, Outcome::Wrecked);
    }
    // A tip card the restart brought up goes first, as a player would close it.
    if (Node* card = game->services.adverts ? game->services.adverts->showing() : nullptr)
      card->setActive(false);
    renderAndRead(run == Run::Careful    ? "exercise-berthing-passed-1280x720.png"
                  : run == Run::Careless ? "exercise-berthing-failed-1280x720.png"
                                         : "exercise-berthing-wrecked-1280x720.png");
  }
}

// The turning circle and crash stop by the book: its debrief sets each figure
// beside the same manoeuvre from her own state, and gives L/V on the 1X clock.
TEST_F(ExerciseRenderTest, TurnAndStopDebrief) {
  open(1280, 720);
  simulate(2);
  menu().openlist();
  for (size_t i = 0; i < menu().listed().size(); ++i)
    if (menu().listed()[i]->key == "turn-and-stop") menu().choose(static_cast<int>(i));
  menu().startexercise();
  const float ψ0 = game->player.smmg->ψ;
  for (int i = 0; i < 200000 && game->exercises.runner->running(); ++i) {
    if (std::fabs(game->player.smmg->ψ - ψ0) * kRad2Deg < 180.0f) {
      game->player.rudderset->setValue(35.0f);
    } else {
      game->player.rudderset->setValue(0.0f);
      game->player.rpmset->setValue(game->player.rpmset->minValue());
    }
    simulate(1);
  }
  ASSERT_TRUE(menu().debrief->activeSelf());
  EXPECT_EQ(game->exercises.runner->result().sheet.overall, Grade::Gold);
  renderAndRead("exercise-turn-and-stop-1280x720.png");
}

TEST_F(ExerciseRenderTest, PagesInLandscape) {
  walkThrough({1280, 720}, "1280x720");
}

TEST_F(ExerciseRenderTest, PagesInPortrait) {
  walkThrough({720, 1280}, "720x1280");
}

}  // namespace
}  // namespace sh
