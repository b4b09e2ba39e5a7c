#pragma once
// The game scene headless with the HUD's layout and pointer handling (no GL):
// frames run as the real face runs them, HUD first, and clicks and keys
// arrive through the scene's input.
#include <gtest/gtest.h>

#include "platform/core/FrameLoop.h"
#include "platform/hud/HudInput.h"
#include "platform/input/Input.h"
#include "platform/ui/Widget.h"
#include "scene/GameScene.h"

namespace sh::test {

class GameHudFixture : public ::testing::Test {
 protected:
  Scene scene;
  FrameLoop loop{scene};
  GameScene game = buildGameScene(scene);
  HudInput hud;
  Vec2 screen{1280.0f, 720.0f};

  void SetUp() override { hud.install(scene); }
  Input& in() { return scene.input(); }
  // One frame as the face runs it: HUD first, then the scene; edges cleared after.
  void frame() {
    in().setScreenSize(screen);
    hud.process(scene, screen);
    loop.runFrame(1.0f / 50.0f);
    in().beginFrame();
  }
  // Where a widget lies on the current screen (null when it is not laid out).
  const HudItem* item(const Widget* w) {
    hud.layout().build(scene, screen);
    return hud.layout().find(w);
  }
  Vec2 centreOf(const Widget* w) {
    const HudItem* it = item(w);
    EXPECT_NE(it, nullptr);
    return it ? it->rect.center() : Vec2(-1.0f);
  }
  // A left click (a touch) down one frame and up the next.
  void clickAt(Vec2 p) {
    in().setMousePosition(p);
    in().setMouseButton(0, true);
    frame();
    in().setMouseButton(0, false);
    frame();
  }
  void click(const Widget* w) {
    const HudItem* it = item(w);
    ASSERT_NE(it, nullptr);
    clickAt(it->rect.center());
  }
  void press(int key) {
    in().setKey(key, true);
    frame();
    in().setKey(key, false);
    frame();
  }
};

}  // namespace sh::test
