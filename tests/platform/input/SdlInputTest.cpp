#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/hud/HudInput.h"
#include "platform/input/SdlInput.h"

namespace sh {
namespace {

class SdlInputTest : public ::testing::Test {
 protected:
  Input in;
  SdlInput sdl;
  void SetUp() override { sdl.setSizes({640, 360}, {1280, 720}); }  // a 2x display
  void frame(std::initializer_list<SDL_Event> events) {
    sdl.beginFrame(in);
    for (const SDL_Event& e : events) sdl.handleEvent(in, e);
    sdl.endFrame(in);
  }
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event motion(int x, int y, int dx, int dy, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
  }
  static SDL_Event button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
};

TEST_F(SdlInputTest, MouseInDrawablePixelsWithYUp) {
  frame({motion(100, 50, 3, -2), button(SDL_MOUSEBUTTONDOWN, 100, 50)});
  EXPECT_EQ(in.mousePosition(), Vec2(200.0f, 620.0f));
  EXPECT_TRUE(in.mouseButton(0));
  EXPECT_TRUE(in.mouseButtonDown(0));
  // 3 window units = 6 pixels right, 2 up = 4 pixels: a tenth per pixel, y up positive.
  EXPECT_FLOAT_EQ(in.getAxis("Mouse X"), 0.6f);
  EXPECT_FLOAT_EQ(in.getAxis("Mouse Y"), 0.4f);
  frame({});
  EXPECT_TRUE(in.mouseButton(0));
  EXPECT_FALSE(in.mouseButtonDown(0));
  EXPECT_FLOAT_EQ(in.getAxis("Mouse X"), 0.0f);
}

TEST_F(SdlInputTest, WheelIsATenthPerNotch) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = 2;
  frame({e});
  EXPECT_FLOAT_EQ(in.getAxis("Mouse ScrollWheel"), 0.2f);
}

TEST_F(SdlInputTest, TouchPhasesAndDeltas) {
  frame({finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f)});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.touch(0).fingerId, 0);
  EXPECT_EQ(in.touch(0).position, Vec2(640.0f, 360.0f));
  frame({});
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
  frame({finger(SDL_FINGERMOTION, 77, 0.55f, 0.45f), finger(SDL_FINGERMOTION, 77, 0.6f, 0.4f)});
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
  EXPECT_NEAR(in.touch(0).deltaPosition.x, 128.0f, 1e-3f);  // both moves of this frame
  EXPECT_NEAR(in.touch(0).deltaPosition.y, 72.0f, 1e-3f);
  frame({finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f), finger(SDL_FINGERUP, 77, 0.6f, 0.4f)});
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.touch(1).fingerId, 1);
  frame({});
  ASSERT_EQ(in.touchCount(), 1);  // the ended touch is gone the frame after
  EXPECT_EQ(in.touch(0).fingerId, 1);
}

TEST_F(SdlInputTest, MouseEventsSynthesisedFromTouchesAreIgnored) {
  frame({finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), motion(320, 180, 10, 10, SDL_TOUCH_MOUSEID),
         button(SDL_MOUSEBUTTONDOWN, 320, 180, SDL_TOUCH_MOUSEID)});
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_FALSE(in.mouseButton(0));
  EXPECT_FLOAT_EQ(in.getAxis("Mouse X"), 0.0f);
  // And touches synthesised from the mouse.
  SDL_Event e = finger(SDL_FINGERDOWN, 6, 0.2f, 0.2f);
  e.tfinger.touchId = SDL_MOUSE_TOUCHID;
  frame({e});
  EXPECT_EQ(in.touchCount(), 1);
}

TEST_F(SdlInputTest, KeysAndPlatform) {
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.sym = SDLK_LEFT;
  frame({down});
  EXPECT_TRUE(in.keyDown(SDLK_LEFT));
  EXPECT_EQ(in.platformName(), SDL_GetPlatform());
  EXPECT_TRUE(in.mousePresent());
  EXPECT_FALSE(in.touchMode());
  SDL_Event up = down;
  up.type = SDL_KEYUP;
  frame({up});
  EXPECT_FALSE(in.key(SDLK_LEFT));
  EXPECT_EQ(in.screenSize(), Vec2(1280.0f, 720.0f));
}

// A finger down and up within one frame is Began that frame and Ended the
// next, in place, while a new finger does not take its id meanwhile.
TEST_F(SdlInputTest, QuickTapIsBeganThenEnded) {
  frame({finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), finger(SDL_FINGERUP, 3, 0.5f, 0.5f)});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
  frame({finger(SDL_FINGERDOWN, 4, 0.2f, 0.2f)});
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.touch(0).position, Vec2(640.0f, 360.0f));
  EXPECT_EQ(in.touch(1).phase, TouchPhase::Began);
  EXPECT_EQ(in.touch(1).fingerId, 1);
  frame({});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).fingerId, 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
}

// The same quick tap on a HUD button clicks it once and releases the pointer.
TEST_F(SdlInputTest, QuickTapClicksAHudButton) {
  Scene scene;
  Node* cn = scene.createNode("HUD");
  scene.addComponent<Canvas>(cn);
  auto* b = scene.addComponent<Button>(scene.createNode("b", cn));
  b->anchorMin = b->anchorMax = b->pivot = {0.5f, 0.5f};
  b->sizeDelta = {200, 100};
  int clicks = 0;
  b->onClick.addListener([&] { ++clicks; });
  HudInput hud;
  hud.install(scene);
  Input& sin = scene.input();
  auto hudFrame = [&](std::initializer_list<SDL_Event> events) {
    sdl.beginFrame(sin);
    for (const SDL_Event& e : events) sdl.handleEvent(sin, e);
    sdl.endFrame(sin);
    hud.process(scene, {1280, 720});
  };
  hudFrame({finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f), finger(SDL_FINGERUP, 8, 0.5f, 0.5f)});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(hud.held(b));
  hudFrame({});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(hud.held(b));
  hudFrame({});
  EXPECT_FALSE(sin.overUi({100, 100}));
}

}  // namespace
}  // namespace sh
