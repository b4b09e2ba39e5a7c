// Time robustness in a window: minimised or sent to the background the game
// stands still as it was, and comes back with one ordinary frame, whatever
// the time away; a stalled frame runs no more than the catch-up cap.
#include <gtest/gtest.h>

#include <cmath>

#include "GameWindowFixture.h"
#include "platform/core/FrameLoop.h"
#include "platform/ui/Slider.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

GameScene inPlay(Scene& s) {
  return buildGameScene(s);
}

class GameBackgroundTest : public test::WindowFixture<GameScene, inPlay> {
 protected:
  void push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) {
      e.window.event = windowEvent;
      e.window.windowID = SDL_GetWindowID(window.sdlWindow());
    }
    SDL_PushEvent(&e);
  }
};

TEST_F(GameBackgroundTest, AwayTheGameStandsStillAndComesBackAsItWas) {
  open(640, 360);
  content->player.rpmset->setValue(content->player.rpmset->maxValue());
  simulate(200);
  struct Away {
    Uint32 leave;
    Uint8 leaveWindow;
    Uint32 back;
    Uint8 backWindow;
  };
  for (const Away& a :
       {Away{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED},
        Away{SDL_APP_DIDENTERBACKGROUND, 0, SDL_APP_DIDENTERFOREGROUND, 0}}) {
    const float scale = scene->time().timeScale();
    const long steps = scene->time().fixedStepCount();
    const float x = content->player.smmg->x, u = content->player.smmg->u;
    push(a.leave, a.leaveWindow);
    for (int i = 0; i < 20; ++i) frame->frame(1.0f / 50.0f);
    EXPECT_TRUE(frame->backgrounded());
    EXPECT_EQ(scene->time().fixedStepCount(), steps);
    EXPECT_EQ(content->player.smmg->x, x);
    // Back after half a minute away: one ordinary frame, then frames as before.
    push(a.back, a.backWindow);
    frame->frame(30.0f);
    EXPECT_FALSE(frame->backgrounded());
    EXPECT_LE(scene->time().fixedStepCount() - steps, 1);
    EXPECT_EQ(scene->time().timeScale(), scale);
    EXPECT_NEAR(content->player.smmg->u, u, 0.05f * std::fabs(u) + 0.01f);
    frame->frame(1.0f / 50.0f);
    EXPECT_LE(scene->time().fixedStepCount() - steps, 2);
  }
}

// A frame that stalls for seconds (the process stopped) runs at most the
// catch-up cap, and the frames after it run as before: no jump, no burst.
TEST_F(GameBackgroundTest, AStalledFrameRunsNoMoreThanTheCatchUpCap) {
  open(640, 360);
  simulate(50);
  const long steps = scene->time().fixedStepCount();
  const double t = scene->time().fixedTime();
  frame->frame(8.0f);
  EXPECT_LE(frame->loop().fixedStepsLastFrame(), FrameLoop::kMaxFixedStepsPerFrame);
  EXPECT_LE(scene->time().fixedTime() - t,
            FrameLoop::kMaxFrameTime * scene->time().timeScale() + 1e-6);
  const long afterStall = scene->time().fixedStepCount();
  EXPECT_GT(afterStall, steps);
  frame->frame(1.0f / 50.0f);
  EXPECT_EQ(frame->loop().fixedStepsLastFrame(), 1);
}

}  // namespace
}  // namespace sh
