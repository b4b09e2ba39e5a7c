#pragma once
// The game in a real window (Xvfb in CI): skips when no window can be opened.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/hud/GameFrame.h"
#include "platform/window/GameWindow.h"
#include "scene/GameScene.h"

namespace sh::test {

// Pixels of the back buffer, rows bottom up (y up, as the HUD layout).
struct Pixels {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
  Vec3 at(float x, float y) const {
    const int xi = std::clamp(static_cast<int>(x), 0, w - 1);
    const int yi = std::clamp(static_cast<int>(y), 0, h - 1);
    const size_t i = (static_cast<size_t>(yi) * w + xi) * 4;
    return Vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
  }
  // Pixels within `tolerance` of a colour at or above row aboveY (every other row and column).
  int count(const Color& c, float tolerance, int aboveY) const {
    int n = 0;
    for (int y = aboveY; y < h; y += 2)
      for (int x = 0; x < w; x += 2)
        if (glm::length(at(static_cast<float>(x), static_cast<float>(y)) - Vec3(c)) < tolerance)
          ++n;
    return n;
  }
};

// Scene content built by `Build` in a real window, driven through GameFrame.
template <class Content, Content (*Build)(Scene&)>
class WindowFixture : public ::testing::Test {
 protected:
  GameWindow window;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<Content> content;
  std::unique_ptr<GameFrame> frame;

  void open(int w, int h) {
    WindowOptions o;
    o.width = w;
    o.height = h;
    o.vsync = false;
    if (!window.open(o)) GTEST_SKIP() << "no display for a GLES 3.0 window";
    scene = std::make_unique<Scene>();
    content = std::make_unique<Content>(Build(*scene));
    frame = std::make_unique<GameFrame>(window, *scene);
  }
  void TearDown() override {
    frame.reset();
    content.reset();
    scene.reset();
  }
  // Frames of 1/50 s real time with the simulation only (one fixed step each).
  void simulate(int frames) {
    for (int i = 0; i < frames; ++i) {
      frame->pollInput();
      frame->simulate(1.0f / 50.0f);
    }
  }
  // Renders the scene and the HUD, reads the back buffer (and saves it when asked), swaps.
  Pixels renderAndRead(const std::string& screenshot = "") {
    frame->render();
    Pixels p;
    const Vec2 s = window.drawableSize();
    p.w = static_cast<int>(s.x);
    p.h = static_cast<int>(s.y);
    p.rgba.resize(static_cast<size_t>(p.w) * p.h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, p.w, p.h, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
    if (!screenshot.empty()) window.saveScreenshot(screenshot);
    frame->present();
    return p;
  }
  // Pushes a left click at a HUD point (pixels, y up) through SDL, as a player's would arrive.
  void click(Vec2 p) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window.sdlWindow(), &ww, &wh);
    const Vec2 d = window.drawableSize();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(p.x * ww / d.x);
    e.button.y = static_cast<int>((d.y - p.y) * wh / d.y);
    SDL_PushEvent(&e);
    frame->pollInput();
    frame->simulate(1.0f / 50.0f);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    frame->pollInput();
    frame->simulate(1.0f / 50.0f);
  }
};

// The game scene in a window; `game` is its content.
class GameWindowFixture : public WindowFixture<GameScene, buildGameScene> {
 protected:
  std::unique_ptr<GameScene>& game = content;
};

}  // namespace sh::test
