// The game as the app opens it, with its preferences in a folder: the consent
// form on first launch above everything, the answer and the advert count kept
// for the next run, and a corrupt preferences file costing one log line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "game/Ads.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/Widget.h"
#include "scene/GameScene.h"

namespace sh {
namespace {

namespace fs = std::filesystem;

class GameFirstLaunchTest : public ::testing::Test {
 protected:
  std::string folder;
  void SetUp() override {
    char tmpl[] = "/tmp/sh-launch-XXXXXX";
    folder = std::string(mkdtemp(tmpl)) + "/";
  }
  void TearDown() override { fs::remove_all(folder); }

  // One run of the game: build, `frames` frames, then `during`.
  template <class Fn>
  void run(int frames, Fn during) {
    Scene scene;
    FrameLoop loop{scene};
    GameScene game =
        buildGameScene(scene, GameSceneOptions{.startMenu = true, .dataFolder = folder});
    for (int i = 0; i < frames; ++i) loop.runFrame(1.0f / 50.0f);
    during(scene, game);
  }
};

TEST_F(GameFirstLaunchTest, ConsentOnceThenRemembered) {
  run(6, [](Scene& scene, GameScene& game) {
    Node* form = scene.find("ConsentForm(Clone)");
    ASSERT_NE(form, nullptr);
    const Canvas* c = form->getComponent<Canvas>();
    EXPECT_EQ(c->drawOrder, 10);
    EXPECT_GT(c->drawOrder, game.startmenu.canvas->getComponent<Canvas>()->drawOrder);
    EXPECT_GT(c->drawOrder, game.canvas->drawOrder);
    form->findDescendant("decline")->getComponent<Button>()->click();
    game.services.prefs->setInt("ads", 4);
  });
  run(6, [](Scene& scene, GameScene& game) {
    EXPECT_EQ(scene.find("ConsentForm(Clone)"), nullptr);
    EXPECT_EQ(game.services.prefs->getInt("consent"), 2);
    EXPECT_EQ(game.services.prefs->getInt("ads"), 4);
  });
}

TEST_F(GameFirstLaunchTest, ACorruptPreferencesFileIsAFirstLaunch) {
  std::ofstream(folder + "prefs.json") << "{\"consent\": 1, \"ads\": ";
  LogCapture log;
  run(6, [&](Scene& scene, GameScene&) {
    EXPECT_NE(scene.find("ConsentForm(Clone)"), nullptr);
    EXPECT_TRUE(log.contains("unreadable"));
  });
}

// A fresh data folder draws where the tips start, once: the next run goes
// on from the same start, and folders do not all start on the first tip.
TEST_F(GameFirstLaunchTest, TipsStartWhereTheFolderDrewAndGoRoundFromThere) {
  int start = -1;
  run(1, [&](Scene&, GameScene& game) {
    ASSERT_TRUE(game.services.prefs->hasKey("tipstart"));
    start = game.services.prefs->getInt("tipstart");
  });
  run(1,
      [&](Scene&, GameScene& game) { EXPECT_EQ(game.services.prefs->getInt("tipstart"), start); });
  std::set<int> starts{start};
  for (int i = 0; i < 3; ++i) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    run(1,
        [&](Scene&, GameScene& game) { starts.insert(game.services.prefs->getInt("tipstart")); });
  }
  EXPECT_GT(starts.size(), 1u);
}

}  // namespace
}  // namespace sh
