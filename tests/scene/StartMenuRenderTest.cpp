// The start menu in a window, landscape and portrait: the buttons where a
// thumb finds them and the showcase in view beside them.
#include <gtest/gtest.h>

#include <string>

#include "GameWindowFixture.h"
#include "platform/hud/HudLayout.h"
#include "platform/ui/Widget.h"
#include "scene/GameScene.h"

namespace sh {
namespace {

using test::Pixels;

GameScene buildMenuGame(Scene& scene) {
  return buildGameScene(scene, GameSceneOptions{.startMenu = true, .dataFolder = {}});
}

class StartMenuRenderTest : public test::WindowFixture<GameScene, buildMenuGame> {};

TEST_F(StartMenuRenderTest, ButtonsAndShowcaseInBothOrientations) {
  for (Vec2 size : {Vec2(1280, 720), Vec2(720, 1280)}) {
    open(static_cast<int>(size.x), static_cast<int>(size.y));
    simulate(60);
    const std::string name =
        "start-menu-" + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) + ".png";
    const Pixels shot = renderAndRead(name);
    HudLayout& layout = frame->hudInput().layout();
    layout.build(*scene, window.drawableSize());
    const HudItem* start = layout.find(content->startmenu.start);
    ASSERT_NE(start, nullptr);
    // START's green face at its left end, clear of its caption.
    const Vec3 face = shot.at(start->rect.min.x + 10.0f, start->rect.center().y);
    EXPECT_GT(face.g, face.r + 0.15f) << name;
    EXPECT_GE(start->rect.size().y, 44.0f) << name;
    // The showcase covers a good part of the view: hidden, many pixels change.
    content->startmenu.showcase->setActive(false);
    const Pixels bare = renderAndRead();
    content->startmenu.showcase->setActive(true);
    int changed = 0, samples = 0;
    for (int y = 0; y < shot.h; y += 8)
      for (int x = 0; x < shot.w; x += 8, ++samples)
        changed += glm::length(shot.at(float(x), float(y)) - bare.at(float(x), float(y))) > 0.1f;
    EXPECT_GT(changed, samples / 10) << name;
    TearDown();
    window.close();
  }
}

}  // namespace
}  // namespace sh
