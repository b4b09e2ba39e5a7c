#include <gtest/gtest.h>

#include <random>

#include "game/PanelSlide.h"
#include "game/TimeControl.h"
#include "game/gamemanager.h"
#include "platform/ui/Widget.h"
#include "support/DataFolderFixture.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

class TimeAndPanelsTest : public test::SceneFixture {
 protected:
  test::DataFolder data;
  gamemanager* gm = nullptr;
  Text* label = nullptr;
  Widget* engine = nullptr;
  Widget* time = nullptr;
  void SetUp() override {
    Node* n = scene.createNode("GameManager");
    gm = scene.addComponent<gamemanager>(n);
    gm->settings.datafolder = data.path();
    label = scene.addComponent<Text>(scene.createNode("timetext"));
    engine = scene.addComponent<Widget>(scene.createNode("enginepanel"));
    time = scene.addComponent<Widget>(scene.createNode("timepanel"));
    engine->anchoredPosition = Vec2(20.0f, kEngineStops.open);
    time->anchoredPosition = Vec2(-20.0f, kTimeStops.closed);
    gm->panels.timetext = label;
    gm->ship.enginepanel = &engine->node();
    gm->panels.timepanel = &time->node();
    gm->pages.settingspanel = scene.createNode("settingspanel");
    setTimeScale(0.1f);
    scene.startPending();
  }
  float scale() const { return scene.time().timeScale(); }
};

TEST_F(TimeAndPanelsTest, StepsThroughTheStopsWithTheirLabels) {
  EXPECT_EQ(label->text, "1X");
  struct Step {
    void (gamemanager::*press)();
    float scale;
    const char* label;
  };
  const Step steps[] = {
      {&gamemanager::timedown, 0.05f, "0.5X"}, {&gamemanager::timedown, 0.05f, "0.5X"},
      {&gamemanager::timeup, 0.1f, "1X"},      {&gamemanager::timeup, 0.2f, "2X"},
      {&gamemanager::timeup, 0.4f, "4X"},      {&gamemanager::timeup, 0.8f, "8X"},
      {&gamemanager::timeup, 0.8f, "8X"},      {&gamemanager::timepause, 0.0f, "0X"},
      {&gamemanager::timeup, 0.8f, "8X"},  // resumes, not doubled
      {&gamemanager::timepause, 0.0f, "0X"},   {&gamemanager::timedown, 0.8f, "8X"},  // not halved
      {&gamemanager::timedown, 0.4f, "4X"},
  };
  for (const Step& s : steps) {
    // Called through a reference: GCC 12's UndefinedBehaviorSanitizer reports
    // a null `this` for a member-function pointer called on a member.
    gamemanager& g = *gm;
    (g.*s.press)();
    EXPECT_EQ(scale(), s.scale) << s.label;
    EXPECT_EQ(label->text, s.label);
    if (s.scale > 0.0f) {
      EXPECT_FLOAT_EQ(scene.time().fixedDeltaTime(), s.scale / 50.0f);
    }
  }
  // At the stops nothing changes, not even a label written by someone else.
  setTimeScale(0.8f);
  label->text = "mine";
  gm->timeup();
  EXPECT_EQ(label->text, "mine");
  setTimeScale(0.05f);
  gm->timedown();
  EXPECT_EQ(label->text, "mine");
  setTimeScale(1.0f);
  gm->timeup();
  EXPECT_EQ(scale(), 1.6f);
  EXPECT_EQ(label->text, "16X");
  gm->timeup();
  EXPECT_EQ(scale(), 1.6f);
}

TEST_F(TimeAndPanelsTest, TabsToggleTargetsAndRestartTheSlide) {
  const float timeTargets[] = {200.0f, -200.0f, 200.0f};
  for (float t : timeTargets) {
    gm->opentimepanel();
    EXPECT_EQ(gm->panels.timepaneltarget, t);
    EXPECT_EQ(gm->panels.ttimepanel, 0.5f);
  }
  EXPECT_EQ(gm->panels.enginepaneltarget,
            350.0f);  // the panel starts in view: the first press closes
  gm->openengine();
  EXPECT_EQ(gm->panels.enginepaneltarget, -350.0f);
  frames(1);
  gm->openengine();
  EXPECT_EQ(gm->panels.enginepaneltarget, 350.0f);
  EXPECT_EQ(gm->panels.tenginepanel, 0.5f);
}

// y += (1 − t)(target − y) each frame, t running down by the scaled frame
// time; only y moves. Paused, t stands still and the panel keeps closing in.
TEST_F(TimeAndPanelsTest, PanelsFollowThePerFrameRule) {
  setTimeScale(1.0f);
  gm->opentimepanel();  // -200 → 200
  frames(1, 0.1f);
  EXPECT_FLOAT_EQ(time->anchoredPosition.y, -200.0f + 0.5f * 400.0f);
  EXPECT_FLOAT_EQ(gm->panels.ttimepanel, 0.4f);
  frames(1, 0.1f);
  EXPECT_FLOAT_EQ(time->anchoredPosition.y, 0.0f + 0.6f * 200.0f);
  EXPECT_EQ(time->anchoredPosition.x, -20.0f);
  frames(10, 0.1f);
  EXPECT_FLOAT_EQ(time->anchoredPosition.y, 200.0f);
  EXPECT_LE(gm->panels.ttimepanel, 0.0f);

  gm->timepause();
  gm->openengine();  // from 350, in view, down out of sight
  frames(30, 0.1f);
  EXPECT_EQ(gm->panels.tenginepanel, 0.5f);
  EXPECT_NEAR(engine->anchoredPosition.y, -350.0f, 1e-3f);
}

TEST_F(TimeAndPanelsTest, ClosingTheSettingsReturnsToTheStateBeforeOpening) {
  gm->timeup();  // 0.2
  gm->opensettings();
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_TRUE(gm->pages.settingspanel->activeSelf());
  gm->timepause();  // waits while the panel holds the pause
  EXPECT_EQ(scale(), 0.0f);
  gm->sluitsettings();
  EXPECT_EQ(scale(), 0.2f);
  EXPECT_FALSE(gm->pages.settingspanel->activeSelf());

  // Paused, then the settings: closing leaves the pause, which still resumes.
  gm->timepause();
  gm->opensettings();
  gm->opensettings();  // the restart button while open
  gm->sluitsettings();
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_EQ(label->text, "0X");
  gm->timepause();
  EXPECT_EQ(scale(), 0.2f);
  gm->sluitsettings();  // a close without an open (end of a restart) keeps the scale
  EXPECT_EQ(scale(), 0.2f);
}

// No sequence of pauses, steps, opens and closes leaves the game stopped
// for good: after closing the panel, one pause press at most runs it again.
TEST_F(TimeAndPanelsTest, NoSequenceLeavesTheTimeStuckAtZero) {
  std::mt19937 rng(9);
  void (gamemanager::*ops[])() = {&gamemanager::timeup, &gamemanager::timedown,
                                  &gamemanager::timepause, &gamemanager::opensettings,
                                  &gamemanager::sluitsettings};
  gamemanager& g = *gm;  // a reference, as above
  for (int run = 0; run < 500; ++run) {
    for (int i = 0; i < 12; ++i) (g.*ops[rng() % 5])();
    gm->sluitsettings();
    if (scale() == 0.0f) gm->timepause();
    ASSERT_GT(scale(), 0.0f) << "run " << run;
  }
  // Even a scale stopped from outside, with nothing saved, comes back.
  gm->panels.ot = 0.0f;
  scene.time().setTimeScale(0.0f);
  gm->timepause();
  EXPECT_EQ(scale(), kResumeTimeScale);
}

}  // namespace
}  // namespace sh
