// The bench panels, headless: titles, captions and value labels that follow
// the sliders, from the presets on and through later moves.
#include <gtest/gtest.h>

#include <string>

#include "app/bench/BenchScene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "support/SceneFixture.h"

namespace sh::test {
namespace {

class BenchPanelTest : public SceneFixture {
 protected:
  BenchScene bench = buildBenchScene(scene);
  static std::string caption(const BenchPanel& p, const char* row) {
    return p.panel->child(std::string(row) + " caption")->getComponent<Text>()->text;
  }
};

TEST_F(BenchPanelTest, TitlesAndCaptionsNameTheShipAndItsSliders) {
  const BenchPanel* panels[] = {&bench.copy2Panel, &bench.copy3Panel, &bench.vopyPanel};
  const char* titles[] = {"ShipMMGcopy2", "ShipMMGcopy3", "ShipMMGvopy"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(titles[i]);
    EXPECT_EQ(panels[i]->title->text, titles[i]);
    EXPECT_EQ(panels[i]->panel->name(), std::string(titles[i]) + " panel");
    EXPECT_EQ(caption(*panels[i], "rpm"), "RPM");
    EXPECT_EQ(caption(*panels[i], "rudder"), "RUDDER");
  }
  // Before the presets the sliders stand at 0.
  EXPECT_EQ(bench.copy2Panel.rpmText->text, "0");
  EXPECT_EQ(bench.copy2Panel.rudderText->text, "0.00 rad");
  EXPECT_EQ(bench.vopyPanel.rudderText->text, "0°");
}

TEST_F(BenchPanelTest, ValueLabelsShowThePresetsWithTheirUnits) {
  frames(1);
  EXPECT_EQ(bench.copy2Panel.rpmText->text, "10");
  EXPECT_EQ(bench.copy2Panel.rudderText->text, "0.10 rad");
  EXPECT_EQ(bench.copy3Panel.rpmText->text, "4");
  EXPECT_EQ(bench.copy3Panel.rudderText->text, "0.10 rad");
  EXPECT_EQ(bench.vopyPanel.rpmText->text, "10");
  EXPECT_EQ(bench.vopyPanel.rudderText->text, "5°");
}

TEST_F(BenchPanelTest, ValueLabelsFollowEachSliderMove) {
  frames(1);
  struct Case {
    Slider* slider;
    Text* text;
    float value;
    const char* shown;
  };
  const Case cases[] = {
      {bench.copy2Rpm, bench.copy2Panel.rpmText, 17.0f, "17"},
      {bench.copy2Rudder, bench.copy2Panel.rudderText, -0.35f, "-0.35 rad"},
      {bench.copy3Rpm, bench.copy3Panel.rpmText, 0.0f, "0"},
      {bench.copy3Rudder, bench.copy3Panel.rudderText, 0.6f, "0.60 rad"},
      {bench.copy3Rudder, bench.copy3Panel.rudderText, 2.0f, "0.60 rad"},  // clamped
      {bench.vopyRpm, bench.vopyPanel.rpmText, 20.0f, "20"},
      {bench.vopyRudder, bench.vopyPanel.rudderText, -35.0f, "-35°"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    c.slider->setValue(c.value);
    EXPECT_EQ(c.text->text, c.shown);
  }
  // The other panels keep their own values.
  EXPECT_EQ(bench.vopyPanel.rpmText->text, "20");
  EXPECT_EQ(bench.copy2Panel.rpmText->text, "17");
}

}  // namespace
}  // namespace sh::test
