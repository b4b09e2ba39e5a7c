#include <gtest/gtest.h>

#include "platform/core/FrameLoop.h"
#include "platform/hud/HudInput.h"
#include "platform/input/Input.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"

namespace sh {
namespace {

class HudLayoutTest : public ::testing::Test {
 protected:
  Scene scene;
  Node* canvasNode = scene.createNode("HUD");
  Canvas* canvas = scene.addComponent<Canvas>(canvasNode);
  HudInput hud;

  template <class W>
  W* add(const char* name, Node* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    Node* n = scene.createNode(name, parent);
    W* w = scene.addComponent<W>(n);
    w->anchorMin = w->anchorMax = anchor;
    w->pivot = anchor;
    w->anchoredPosition = pos;
    w->sizeDelta = size;
    return w;
  }
  const HudItem* item(const Widget* w) { return hud.layout().find(w); }
};

TEST_F(HudLayoutTest, ReferenceResolutionScalesToTheScreen) {
  Image* panel = add<Image>("panel", canvasNode, {1, 0}, {-20, 20}, {300, 100});
  struct Case {
    Vec2 screen;
    float scale;
  };
  for (Case c : {Case{{1280, 720}, 1.0f}, Case{{2560, 1440}, 2.0f}, Case{{720, 1280}, 1.0f},
                 Case{{540, 960}, 0.75f}}) {
    hud.layout().build(scene, c.screen);
    const HudItem* it = item(panel);
    ASSERT_NE(it, nullptr);
    EXPECT_FLOAT_EQ(it->scale, c.scale);
    // Anchored to the bottom-right corner, 20 units in from both edges.
    EXPECT_NEAR(it->rect.max.x, c.screen.x - 20.0f * c.scale, 1e-3f);
    EXPECT_NEAR(it->rect.min.y, 20.0f * c.scale, 1e-3f);
    EXPECT_NEAR(it->rect.size().x, 300.0f * c.scale, 1e-3f);
  }
}

// A scaled widget scales about its pivot and carries its children with it,
// their offsets and fonts included.
TEST_F(HudLayoutTest, AScaledWidgetScalesItsChildren) {
  Button* b = add<Button>("b", canvasNode, {1, 1}, {-20, -20}, {100, 40});
  Text* t = add<Text>("t", &b->node(), {0, 0}, {-50, -30}, {150, 20});
  b->scale = Vec2(2.0f);
  hud.layout().build(scene, {1280, 720});
  const Rect rb = item(b)->rect;
  EXPECT_EQ(rb.max, Vec2(1260, 700));  // the pivot corner stays put
  EXPECT_EQ(rb.size(), Vec2(200, 80));
  const Rect rt = item(t)->rect;
  EXPECT_EQ(rt.min, Vec2(rb.min.x - 100, rb.min.y - 60));
  EXPECT_EQ(rt.size(), Vec2(300, 40));
  EXPECT_FLOAT_EQ(item(t)->scale, 2.0f);
}

TEST_F(HudLayoutTest, ACanvasShownWithAnotherHidesWithIt) {
  Node* second = scene.createNode("second");
  Canvas* c2 = scene.addComponent<Canvas>(second);
  c2->shownWith = canvasNode;
  Button* b = add<Button>("b", second, {0, 0}, {10, 10}, {50, 30});
  hud.layout().build(scene, {1280, 720});
  EXPECT_NE(item(b), nullptr);
  canvasNode->setActive(false);
  hud.layout().build(scene, {1280, 720});
  EXPECT_EQ(item(b), nullptr);
}

TEST_F(HudLayoutTest, ChildrenLayOutInTheirParentAndHiddenNodesDrop) {
  Image* panel = add<Image>("panel", canvasNode, {0, 0}, {100, 50}, {200, 100});
  Button* b = add<Button>("b", &panel->node(), {0, 0}, {10, 10}, {50, 30});
  hud.layout().build(scene, {1280, 720});
  EXPECT_EQ(item(b)->rect.min, Vec2(110, 60));
  panel->node().setActive(false);
  hud.layout().build(scene, {1280, 720});
  EXPECT_EQ(item(b), nullptr);
  EXPECT_EQ(item(panel), nullptr);
}

TEST_F(HudLayoutTest, CanvasesDrawInOrderAndTheTopOneTakesTheClick) {
  Node* top = scene.createNode("Top");
  Canvas* c2 = scene.addComponent<Canvas>(top);
  c2->drawOrder = 5;
  canvas->drawOrder = 1;
  int clicks[2] = {0, 0};
  Button* under = add<Button>("under", canvasNode, {0, 0}, {0, 0}, {100, 100});
  Button* over = add<Button>("over", top, {0, 0}, {0, 0}, {100, 100});
  under->onClick.addListener([&] { ++clicks[0]; });
  over->onClick.addListener([&] { ++clicks[1]; });
  hud.layout().build(scene, {1280, 720});
  ASSERT_EQ(hud.layout().items().size(), 2u);
  EXPECT_EQ(hud.layout().items()[1].widget, over);
  hud.pointerDown(HudInput::kMouse, {50, 50});
  EXPECT_EQ(clicks[0], 0);
  EXPECT_EQ(clicks[1], 1);
}

TEST_F(HudLayoutTest, VerticalSliderFollowsTheDrag) {
  Slider* s = add<Slider>("s", canvasNode, {0, 0}, {0, 0}, {30, 200});
  s->direction = Slider::Direction::BottomToTop;
  s->setMinValue(-50);
  s->setMaxValue(50);
  s->setWholeNumbers(true);
  hud.layout().build(scene, {1280, 720});
  hud.pointerDown(7, {15, 150});
  EXPECT_FLOAT_EQ(s->value(), 25.0f);
  hud.pointerMove(7, {400, 20});  // off the track: still this slider's drag
  EXPECT_FLOAT_EQ(s->value(), -40.0f);
  EXPECT_TRUE(hud.overUi({900, 600}));  // the pointer is the HUD's while held
  hud.pointerUp(7);
  EXPECT_TRUE(hud.overUi({900, 600}));  // through the frame of the release
  hud.process(scene, {1280, 720});
  EXPECT_FALSE(hud.overUi({900, 600}));
  // An indicator takes no drags and lets the pointer through.
  s->interactable = false;
  hud.pointerDown(7, {15, 190});
  EXPECT_FLOAT_EQ(s->value(), -40.0f);
}

// A list longer than the room above or below its box (a phone held
// sideways) hangs from the screen's top edge, every row on the screen and
// still reached by a tap.
TEST_F(HudLayoutTest, DropdownListTooLongForEitherSideStaysOnScreen) {
  Dropdown* d = add<Dropdown>("d", canvasNode, {0, 0.5f}, {20, 0}, {200, 80});
  d->options = {"a", "b", "c", "d", "e", "f", "g"};
  const Vec2 screen{844, 390};
  hud.layout().build(scene, screen);
  const HudItem* it = item(d);
  ASSERT_NE(it, nullptr);
  const float h = it->rect.size().y;
  ASSERT_GT(h * 7.0f, it->rect.min.y);             // no room below
  ASSERT_GT(it->rect.max.y + h * 7.0f, screen.y);  // nor above
  ASSERT_LE(h * 7.0f, screen.y);
  d->expanded = true;
  for (int i = 0; i < 7; ++i) {
    const Rect r = HudLayout::optionRect(*it, i);
    EXPECT_GE(r.min.y, -0.01f) << i;
    EXPECT_LE(r.max.y, screen.y + 0.01f) << i;
    EXPECT_EQ(HudLayout::optionAt(*it, r.center()), i);
    if (i > 0) {
      EXPECT_FLOAT_EQ(r.max.y, HudLayout::optionRect(*it, i - 1).min.y);
    }
  }
  EXPECT_FLOAT_EQ(HudLayout::optionRect(*it, 0).max.y, screen.y);
}

TEST_F(HudLayoutTest, DropdownOpensChoosesAndCloses) {
  Dropdown* d = add<Dropdown>("d", canvasNode, {0, 1}, {20, -20}, {200, 40});
  d->options = {"Sea", "Port", "Lock"};
  int chosen = -1;
  d->onValueChanged.addListener([&](int v) { chosen = v; });
  hud.layout().build(scene, {1280, 720});
  const Rect box = item(d)->rect;
  hud.pointerDown(1, box.center());
  hud.pointerUp(1);
  EXPECT_TRUE(d->expanded);
  // Rows open downward: the third row is two rows under the first.
  const Rect row2 = HudLayout::optionRect(*item(d), 2);
  EXPECT_FLOAT_EQ(row2.max.y, box.min.y - 80.0f);
  EXPECT_TRUE(hud.overUi(row2.center()));
  hud.pointerDown(1, row2.center());
  hud.pointerUp(1);
  EXPECT_FALSE(d->expanded);
  EXPECT_EQ(d->value(), 2);
  EXPECT_EQ(chosen, 2);
  // A tap elsewhere only closes the list.
  hud.pointerDown(1, box.center());
  hud.pointerUp(1);
  hud.pointerDown(1, {900, 300});
  hud.pointerUp(1);
  EXPECT_FALSE(d->expanded);
  EXPECT_EQ(d->value(), 2);
}

TEST_F(HudLayoutTest, InputProcessesTouchesAndInstallsOverUi) {
  Button* b = add<Button>("b", canvasNode, {0, 0}, {0, 0}, {100, 100});
  int clicks = 0;
  b->onClick.addListener([&] { ++clicks; });
  hud.install(scene);
  scene.input().touches() = {Touch{0, {50, 50}, {0, 0}, TouchPhase::Began}};
  hud.process(scene, {1280, 720});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(scene.input().overUi({600, 600}));  // the touch is held by the button
  scene.input().touches() = {Touch{0, {50, 50}, {0, 0}, TouchPhase::Ended}};
  hud.process(scene, {1280, 720});
  EXPECT_TRUE(scene.input().overUi({600, 600}));  // through the frame of the release
  scene.input().touches().clear();
  hud.process(scene, {1280, 720});
  EXPECT_FALSE(scene.input().overUi({600, 600}));
  EXPECT_TRUE(scene.input().overUi({50, 50}));
  EXPECT_EQ(clicks, 1);
}

// A button whose click closes its own panel while the pointer stays down: the
// next frames must not touch the freed widget, and the pointer stays the
// HUD's until it is released.
TEST_F(HudLayoutTest, HeldButtonThatDestroysItsPanel) {
  FrameLoop loop(scene);
  Image* panel = add<Image>("panel", canvasNode, {0.5f, 0.5f}, {0, 0}, {400, 300});
  Button* b = add<Button>("close", &panel->node(), {0.5f, 0.5f}, {0, 0}, {200, 100});
  b->onClick.addListener([&] { scene.destroy(&panel->node()); });
  hud.install(scene);
  Input& in = scene.input();
  in.beginFrame();
  in.setMousePosition({640, 360});
  in.setMouseButton(0, true);
  hud.process(scene, {1280, 720});
  EXPECT_TRUE(hud.held(b));
  loop.runFrame(0.02f);  // the panel is freed at the end of this frame
  // A new control may take the freed memory; it is not the held one.
  Button* other = add<Button>("other", canvasNode, {0, 0}, {0, 0}, {100, 100});
  for (Vec2 p : {Vec2(650, 370), Vec2(900, 500)}) {
    in.beginFrame();
    in.setMousePosition(p);
    hud.process(scene, {1280, 720});
    loop.runFrame(0.02f);
    EXPECT_FALSE(hud.held(other));
    EXPECT_TRUE(in.overUi({1000, 600}));  // still the HUD's press
  }
  in.beginFrame();
  in.setMouseButton(0, false);
  hud.process(scene, {1280, 720});
  EXPECT_TRUE(in.overUi({1000, 600}));  // through the frame of the release
  in.beginFrame();
  hud.process(scene, {1280, 720});
  EXPECT_FALSE(in.overUi({1000, 600}));
}

}  // namespace
}  // namespace sh
