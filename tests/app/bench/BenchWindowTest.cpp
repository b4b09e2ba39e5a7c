// The windowed bench in a real window (Xvfb in CI): the four panels on
// screen, each with its accent colour, and the ships' markers in view in the
// same colours. Skips when no window can be opened.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/bench/BenchWindowScene.h"
#include "platform/hud/GameFrame.h"
#include "platform/hud/HudLayout.h"
#include "platform/ui/Widget.h"
#include "platform/window/GameWindow.h"
#include "scene/GameWindowFixture.h"

namespace sh {
namespace {

using test::Pixels;

class BenchWindowTest : public test::WindowFixture<BenchWindowScene, buildBenchWindowScene> {
 protected:
  std::unique_ptr<BenchWindowScene>& bench = content;
  void SetUp() override { open(1280, 720); }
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
