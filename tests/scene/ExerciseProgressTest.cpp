// Best grades kept across runs of the game in the preferences store, and the
// EXERCISES entry on the start menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ExercisePilots.h"
#include "game/ExerciseMenu.h"
#include "game/ExerciseRunner.h"
#include "game/gamemanager.h"
#include "platform/core/FrameLoop.h"
#include "platform/ui/Widget.h"
#include "scene/GameScene.h"

namespace sh {
namespace {

namespace fs = std::filesystem;

class ExerciseProgressTest : public ::testing::Test {
 protected:
  fs::path folder =
      fs::temp_directory_path() /
      ("sh-exercise-progress-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The label of an exercise's entry on the list of a fresh game, turning
  // its pages with MORE as a player would.
  std::string entryOf(std::string_view key) {
    Scene scene;
    FrameLoop loop{scene};
    GameScene game = buildGameScene(scene, {.startMenu = true, .dataFolder = folder.string()});
    loop.runFrame(1.0f / 50.0f);
    game.startmenu.exercises->click();
    ExerciseMenu& m = *game.exercises.menu;
    EXPECT_TRUE(m.list->activeSelf());
    EXPECT_FALSE(game.startmenu.canvas->activeSelf());  // play has started
    for (size_t page = 0; page * m.entries.size() < m.listed().size(); ++page) {
      for (size_t k = 0; k < m.entries.size(); ++k) {
        const size_t i = m.firstShown() + k;
        if (i < m.listed().size() && m.listed()[i]->key == key) {
          EXPECT_TRUE(m.entries[k]->node().activeInHierarchy());
          return m.entries[k]->label;
        }
      }
      m.moreButton->click();
    }
    return "";
  }
};

TEST_F(ExerciseProgressTest, ABestGradeSurvivesARestartOfTheGame) {
  EXPECT_EQ(entryOf("williamson"), "4. Williamson turn   -");
  {
    Scene scene;
    FrameLoop loop{scene};
    GameScene game = buildGameScene(scene, {.startMenu = false, .dataFolder = folder.string()});
    loop.runFrame(1.0f / 50.0f);
    ExerciseMenu& m = *game.exercises.menu;
    m.openlist();
    m.choose(3);
    m.startexercise();
    test::WilliamsonPilot pilot{game.player};
    for (int i = 0; i < 200000 && game.exercises.runner->running(); ++i) {
      pilot();
      loop.runFrame(1.0f / 50.0f);
    }
    ASSERT_EQ(game.exercises.runner->result().sheet.outcome, Outcome::Completed);
    ASSERT_GT(game.exercises.runner->result().sheet.overall, Grade::Failed);
  }
  const std::string label = entryOf("williamson");
  EXPECT_NE(label, "4. Williamson turn   -");
  EXPECT_NE(label.find("GOLD"), std::string::npos) << label;
}

TEST_F(ExerciseProgressTest, UnknownExercisesAndGradesOutOfRangeAreIgnored) {
  std::ofstream(folder / "prefs.json")
      << R"({"ads": 1, "consent": 1, "exercise.nosuch": 3, "exercise.williamson": 7,)"
      << R"( "exercise.channel-transit": 2})";
  EXPECT_EQ(entryOf("williamson"), "4. Williamson turn   -");
  EXPECT_EQ(entryOf("channel-transit"), "5. Channel transit   SILVER");
}

// More exercises than a page of the list holds: MORE turns to the rest, and
// an entry there opens its own briefing; after the last page, the first.
TEST_F(ExerciseProgressTest, EveryExerciseIsReachableThroughTheListsPages) {
  Scene scene;
  FrameLoop loop{scene};
  GameScene game = buildGameScene(scene, {.startMenu = false, .dataFolder = folder.string()});
  loop.runFrame(1.0f / 50.0f);
  ExerciseMenu& m = *game.exercises.menu;
  m.openlist();
  ASSERT_GT(m.listed().size(), m.entries.size());
  ASSERT_TRUE(m.moreButton->node().activeInHierarchy());
  m.moreButton->click();
  EXPECT_EQ(m.firstShown(), m.entries.size());
  EXPECT_EQ(m.entries[0]->label.rfind(std::to_string(m.entries.size() + 1) + ". ", 0), 0u)
      << m.entries[0]->label;
  m.entries[0]->click();
  EXPECT_EQ(m.chosen(), m.listed()[m.entries.size()]);
  EXPECT_TRUE(m.briefing->activeSelf());
  m.back();
  for (size_t shown = m.entries.size(); shown < m.listed().size(); shown += m.entries.size())
    m.moreButton->click();
  EXPECT_EQ(m.firstShown(), 0u);
  EXPECT_EQ(entryOf("rules-of-the-road"), "9. Crossing and head-on   -");
}

}  // namespace
}  // namespace sh

namespace sh {
namespace {

TEST(ExerciseEntry, FromTheSettingsPagePausedAndBackAsItWas) {
  Scene scene;
  FrameLoop loop{scene};
  GameScene game = buildGameScene(scene);
  loop.runFrame(1.0f / 50.0f);
  const float running = scene.time().timeScale();
  ASSERT_GT(running, 0.0f);
  game.gm->opensettings();
  game.settings.exercises->click();
  EXPECT_FALSE(game.gm->settingsOpen());
  EXPECT_TRUE(game.exercises.menu->list->activeSelf());
  EXPECT_EQ(scene.time().timeScale(), 0.0f);  // the list pauses the game
  EXPECT_EQ(game.gm->panels.timetext->text, "0X");
  game.exercises.menu->closelist();
  EXPECT_FLOAT_EQ(scene.time().timeScale(), running);

  // A game the player paused stays paused after the list.
  game.gm->timepause();
  game.exercises.menu->openlist();
  game.exercises.menu->closelist();
  EXPECT_EQ(scene.time().timeScale(), 0.0f);
  game.gm->timepause();
  EXPECT_FLOAT_EQ(scene.time().timeScale(), running);
}

TEST(ExerciseEntry, TheTrafficSettingIsThePlayersAgainAfterTheExercises) {
  Scene scene;
  FrameLoop loop{scene};
  GameScene game = buildGameScene(scene);
  loop.runFrame(1.0f / 50.0f);
  const int own = game.gm->settings.npc;
  ExerciseMenu& m = *game.exercises.menu;
  m.openlist();
  // The Williamson turn sails without traffic, the channel transit with it.
  m.choose(own == 1 ? 3 : 4);
  m.startexercise();
  EXPECT_EQ(game.gm->settings.npc, 1 - own);
  game.exercises.runner->abort();
  m.openlist();
  m.closelist();
  EXPECT_EQ(game.gm->settings.npc, own);
}

}  // namespace
}  // namespace sh
