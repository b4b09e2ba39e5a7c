// The same drag turns the orbit camera by the same angle whatever the frame
// rate and however the drag's events fall into frames: a press, the motion and
// the release may share a frame, for the mouse and for a finger.
#include <gtest/gtest.h>

#include <vector>

#include "camera/orbittarget.h"
#include "platform/input/SdlInput.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

class OrbitDragTest : public test::SceneFixture {
 protected:
  SdlInput sdl;
  orbittarget* ot = nullptr;

  void SetUp() override {
    sdl.setSizes({1280, 720}, {1280, 720});
    Node* target = scene.createNode("target");
    Node* cam = scene.createNode("Main Camera");
    cam->setPosition({0.0f, 5.0f, -30.0f});
    scene.setMainCamera(cam);
    ot = scene.addComponent<orbittarget>(cam);
    ot->target = target;
    ot->desiredDistance = 20.0f;
  }
  void frame(const std::vector<SDL_Event>& events, float realDt) {
    Input& in = scene.input();
    sdl.beginFrame(in);
    for (const SDL_Event& e : events) sdl.handleEvent(in, e);
    sdl.endFrame(in);
    frames(1, realDt);
  }
  static SDL_Event mouse(Uint32 type, int x, int dx = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = 300;
      e.motion.xrel = dx;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = 300;
    }
    return e;
  }
  static SDL_Event finger(Uint32 type, float x) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 4;
    e.tfinger.x = x / 1280.0f;
    e.tfinger.y = 0.4f;
    return e;
  }
};

// 500 pixels to the right in ten moves of 50, cut into frames in different
// places: `cuts` lists how many of the twelve events (press, ten moves,
// release) each frame takes.
struct Split {
  std::vector<int> cuts;
  float realDt;
};
const Split kSplits[] = {
    {{12}, 1.0f / 60.0f},                                   // all in one frame
    {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1.0f / 120.0f},  // one event a frame
    {{6, 6}, 1.0f / 10.0f},                                 // press with half, release with half
    {{1, 10, 1}, 1.0f / 30.0f},                             // the moves in one frame
    {{3, 4, 5}, 1.0f / 5.0f},                               // a slow machine
};

TEST_F(OrbitDragTest, AMouseDragTurnsTheSameAngleHoweverItsEventsArrive) {
  for (const Split& s : kSplits) {
    std::vector<SDL_Event> events{mouse(SDL_MOUSEBUTTONDOWN, 100)};
    for (int i = 1; i <= 10; ++i) events.push_back(mouse(SDL_MOUSEMOTION, 100 + 50 * i, 50));
    events.push_back(mouse(SDL_MOUSEBUTTONUP, 600));
    const float x0 = ot->xDeg;
    size_t at = 0;
    for (int c : s.cuts) {
      frame({events.begin() + at, events.begin() + at + c}, s.realDt);
      at += c;
    }
    frame({}, s.realDt);
    // A tenth of an axis unit per pixel, times 8 × 0.2: 0.16° a pixel.
    EXPECT_NEAR(ot->xDeg - x0, 80.0f, 1e-3f) << s.cuts.size() << " frames at " << s.realDt;
    // Motion without the button turns nothing.
    frame({mouse(SDL_MOUSEMOTION, 700, 100)}, s.realDt);
    EXPECT_NEAR(ot->xDeg - x0, 80.0f, 1e-3f);
  }
}

TEST_F(OrbitDragTest, AFingerDragTurnsTheSameAngleHoweverItsEventsArrive) {
  frame({}, 0.02f);  // the face names the platform on its first frame
  scene.input().setPlatformName("Android");
  scene.input().setMousePresent(false);
  for (const Split& s : kSplits) {
    std::vector<SDL_Event> events{finger(SDL_FINGERDOWN, 100)};
    for (int i = 1; i <= 10; ++i) events.push_back(finger(SDL_FINGERMOTION, 100 + 50.0f * i));
    events.push_back(finger(SDL_FINGERUP, 600));
    const float x0 = ot->xDeg;
    size_t at = 0;
    for (int c : s.cuts) {
      frame({events.begin() + at, events.begin() + at + c}, s.realDt);
      at += c;
    }
    frame({}, s.realDt);
    frame({}, s.realDt);
    // 8 × 0.02 per pixel: 0.16° a pixel.
    EXPECT_NEAR(ot->xDeg - x0, 80.0f, 0.01f) << s.cuts.size() << " frames at " << s.realDt;
  }
}

}  // namespace
}  // namespace sh
