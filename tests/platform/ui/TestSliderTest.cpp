// Centre-filled sliders: the fill grows from the middle of the track toward the handle.
#include <gtest/gtest.h>

#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "platform/ui/testslider.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

class TestSliderTest : public test::SceneFixture {
 protected:
  Slider* slider(Slider::Direction d, float startValue, testslider** helper) {
    Node* n = scene.createNode("slider");
    Slider* s = scene.addComponent<Slider>(n);
    s->setMinValue(-40.0f);
    s->setMaxValue(40.0f);
    s->direction = d;
    *helper = scene.addComponent<testslider>(n);
    (*helper)->_startValue = startValue;
    return s;
  }
};

TEST_F(TestSliderTest, TheFillGrowsFromTheCentreTowardTheHandle) {
  struct Case {
    float handle;  // normalised place along the track
    float lo, hi;  // the fill's anchors along the track
  };
  const Case cases[] = {{0.2f, 0.2f, 0.5f},
                        {0.9f, 0.5f, 0.9f},
                        {0.5f, 0.5f, 0.5f},
                        {0.0f, 0.0f, 0.5f},
                        {1.0f, 0.5f, 1.0f}};
  for (Slider::Direction d : {Slider::Direction::LeftToRight, Slider::Direction::BottomToTop}) {
    testslider* helper = nullptr;
    Slider* s = slider(d, 0.0f, &helper);
    frames(1);
    for (const Case& c : cases) {
      s->setNormalizedValue(c.handle);
      const Rect& f = s->fillRect();
      const bool vertical = d == Slider::Direction::BottomToTop;
      const Vec2 along = vertical ? Vec2(f.min.y, f.max.y) : Vec2(f.min.x, f.max.x);
      const Vec2 across = vertical ? Vec2(f.min.x, f.max.x) : Vec2(f.min.y, f.max.y);
      EXPECT_NEAR(along.x, c.lo, 1e-5f) << c.handle << " vertical " << vertical;
      EXPECT_NEAR(along.y, c.hi, 1e-5f) << c.handle << " vertical " << vertical;
      EXPECT_EQ(across, Vec2(0.0f, 1.0f));
    }
  }
}

TEST_F(TestSliderTest, TheStartValueIsSetOnTheFirstFrame) {
  testslider* helper = nullptr;
  Slider* s = slider(Slider::Direction::LeftToRight, 20.0f, &helper);
  int events = 0;
  s->onValueChanged.addListener([&](float) { ++events; });
  EXPECT_FLOAT_EQ(s->value(), 0.0f);
  frames(1);
  EXPECT_FLOAT_EQ(s->value(), 20.0f);
  EXPECT_EQ(events, 1);
  EXPECT_NEAR(s->fillRect().min.x, 0.5f, 1e-5f);
  EXPECT_NEAR(s->fillRect().max.x, 0.75f, 1e-5f);
}

TEST_F(TestSliderTest, ATestSliderWithoutASliderDoesNothing) {
  testslider* t = scene.addComponent<testslider>(scene.createNode("bare"));
  EXPECT_EQ(t->sliderValue(), nullptr);
  frames(2);
  t->UpdateSlider(0.3f);
}

}  // namespace
}  // namespace sh
