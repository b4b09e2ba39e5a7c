// The windowed bench in a real window (Xvfb in CI): the four panels on
// screen, each with its accent colour, and the ships' markers in view in the
// same colours. Skips when no window can be opened.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/hud/GameFrame.h"
#include "platform/hud/HudLayout.h"
#include "platform/ui/Widget.h"
#include "platform/window/GameWindow.h"
#include "scene/BenchWindowScene.h"

namespace sh {
namespace {

struct Pixels {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;  // rows bottom up (y up, as the HUD layout)
  Vec3 at(int x, int y) const {
    const size_t i =
        (static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)) * 4;
    return Vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
  }
  // Pixels within `tolerance` of a colour, anywhere above the panels' tops.
  int count(const Color& c, float tolerance, int aboveY) const {
    int n = 0;
    for (int y = aboveY; y < h; y += 2)
      for (int x = 0; x < w; x += 2)
        if (glm::length(at(x, y) - Vec3(c)) < tolerance) ++n;
    return n;
  }
};

class BenchWindowTest : public ::testing::Test {
 protected:
  GameWindow window;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<BenchWindowScene> bench;
  std::unique_ptr<GameFrame> frame;

  void SetUp() override {
    WindowOptions o;
    o.width = 1280;
    o.height = 720;
    o.vsync = false;
    if (!window.open(o)) GTEST_SKIP() << "no display for a GLES 3.0 window";
    scene = std::make_unique<Scene>();
    bench = std::make_unique<BenchWindowScene>(buildBenchWindowScene(*scene));
    frame = std::make_unique<GameFrame>(window, *scene);
  }
  void TearDown() override {
    frame.reset();
    bench.reset();
    scene.reset();
  }
  void simulate(int frames) {
    for (int i = 0; i < frames; ++i) {
      frame->pollInput();
      frame->simulate(1.0f / 50.0f);
    }
  }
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
};

TEST_F(BenchWindowTest, PanelsAndMarkersAreOnScreenInMatchingColours) {
  simulate(100);  // two seconds of real time at the bench's time scale of 1
  bench->bench.canvas->setActive(false);
  const Pixels bare = renderAndRead();
  bench->bench.canvas->setActive(true);
  const Pixels shot = renderAndRead("bench-1280x720.png");

  const HudLayout& layout = frame->hudInput().layout();
  struct Case {
    Node* panel;
    Color colour;
  };
  const BenchScene& b = bench->bench;
  const Case cases[] = {{b.copy3Panel.panel, b.copy3Panel.color},
                        {b.copy2Panel.panel, b.copy2Panel.color},
                        {b.vopyPanel.panel, b.vopyPanel.color},
                        {bench->single.panel, Color(1.0f, 0.88f, 0.2f, 1.0f)}};
  float panelsTop = 0.0f;
  float lastLeft = -1.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel->name());
    const HudItem* it = layout.find(c.panel->getComponent<Widget>());
    ASSERT_NE(it, nullptr);
    EXPECT_GE(it->rect.min.x, 0.0f);
    EXPECT_LE(it->rect.max.x, 1280.0f);
    EXPECT_GE(it->rect.min.y, 0.0f);
    EXPECT_LE(it->rect.max.y, 720.0f);
    EXPECT_GT(it->rect.min.x, lastLeft);  // left to right, as the ships lie on screen
    lastLeft = it->rect.max.x;
    if (c.panel != bench->single.panel) panelsTop = std::max(panelsTop, it->rect.max.y);
    // The accent stripe down the panel's left edge, in the marker's colour.
    const Vec3 stripe =
        shot.at(static_cast<int>(it->rect.min.x + 3), static_cast<int>(it->rect.center().y));
    EXPECT_LT(glm::length(stripe - Vec3(c.colour)), 0.2f);
    // The card covers what the bare scene shows there.
    const Vec2 corner = it->rect.min + Vec2(12.0f, 6.0f);
    EXPECT_GT(glm::length(shot.at(corner.x, corner.y) - bare.at(corner.x, corner.y)), 0.05f);
  }
  // Each ship's marker ball shows in the scene, clear of the bench panels.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel->name());
    EXPECT_GT(bare.count(c.colour, 0.2f, static_cast<int>(panelsTop)), 4);
  }
}

TEST_F(BenchWindowTest, TheFleetStaysInViewAfterAMinuteUnderWay) {
  simulate(3000);  // a minute at time scale 1: the 7 m models have turned some 40°
  bench->bench.canvas->setActive(false);
  const Pixels bare = renderAndRead();
  bench->bench.canvas->setActive(true);
  renderAndRead("bench-1280x720-60s.png");
  const BenchScene& b = bench->bench;
  for (const Color& c : {b.copy2Panel.color, b.copy3Panel.color, b.vopyPanel.color})
    EXPECT_GT(bare.count(c, 0.2f, 180), 4);
}

}  // namespace
}  // namespace sh
