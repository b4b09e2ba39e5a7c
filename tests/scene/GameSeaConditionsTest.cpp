// The sea-conditions sliders of the game HUD: the tide label table, the sea
// state on all three water materials, the values in force shown at start, and
// values that are not finite not stored.
#include <gtest/gtest.h>

#include <limits>

#include "game/gamemanager.h"
#include "platform/core/FrameLoop.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "scene/GameScene.h"
#include "world/current.h"

namespace sh {
namespace {

class GameSeaConditionsTest : public ::testing::Test {
 protected:
  void SetUp() override { NumberFormat::setLocale("en_US"); }
  Scene scene;
  FrameLoop loop{scene};
  GameScene game = buildGameScene(scene);
};

TEST_F(GameSeaConditionsTest, TheSlidersShowTheValuesInForceAtStart) {
  const SeaConditionsPanel& p = game.seaConditions;
  EXPECT_EQ(game.gm->sea.current, p.current);
  EXPECT_EQ(game.gm->sea.seastate, p.seastate);
  EXPECT_FLOAT_EQ(p.current->value(), game.field->currentset);
  EXPECT_FLOAT_EQ(p.seastate->value(), 3.0f);
  EXPECT_EQ(p.currenttext->text, "Ebb / 0.5 kts");
  EXPECT_EQ(p.seastatetext->text, "3");
  EXPECT_FLOAT_EQ(p.current->minValue(), -3.0f);
  EXPECT_FLOAT_EQ(p.current->maxValue(), 3.0f);
  EXPECT_FLOAT_EQ(p.seastate->minValue(), 0.0f);
  EXPECT_FLOAT_EQ(p.seastate->maxValue(), 9.0f);
  EXPECT_TRUE(p.seastate->wholeNumbers());
}

TEST_F(GameSeaConditionsTest, TideLabelsAndTheSettingFollowTheSlider) {
  struct Case {
    float v;
    const char* label;
  } cases[] = {{-2.0f, "Flood / 1.0 kts"}, {0.0f, "Ebb / 0.0 kts"}, {3.0f, "Ebb / 1.5 kts"},
               {-3.0f, "Flood / 1.5 kts"}, {0.5f, "Ebb / 0.2 kts"}, {-0.1f, "Flood / 0.0 kts"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    game.seaConditions.current->setValue(c.v);
    EXPECT_FLOAT_EQ(game.field->currentset, c.v);
    EXPECT_EQ(game.seaConditions.currenttext->text, c.label);
  }
}

TEST_F(GameSeaConditionsTest, SeaStateSetsAllSixIntensitiesAndItsLabel) {
  const Environment& env = game.env;
  for (float s : {5.0f, 0.0f, 9.0f}) {
    SCOPED_TRACE(s);
    game.seaConditions.seastate->setValue(s);
    EXPECT_FLOAT_EQ(game.field->seastateset, s);
    for (const MaterialPtr& m : {env.waternormal, env.watermedium, env.watertesselation}) {
      EXPECT_FLOAT_EQ(m->getFloat("_NormalMapAIntensity"), s * 0.2f) << m->name;
      EXPECT_FLOAT_EQ(m->getFloat("_NormalMapBIntensity"), s * 0.2f) << m->name;
    }
    EXPECT_EQ(game.seaConditions.seastatetext->text, NumberFormat::format(s, "0"));
  }
}

// A slider given an unbounded range can carry infinity to the handlers: the
// setting and the labels keep what they had.
TEST_F(GameSeaConditionsTest, ValuesThatAreNotFiniteAreNotStored) {
  const float inf = std::numeric_limits<float>::infinity();
  Slider* tide = game.seaConditions.current;
  Slider* sea = game.seaConditions.seastate;
  tide->setValue(2.0f);
  sea->setValue(4.0f);
  for (Slider* s : {tide, sea}) {
    s->setMinValue(-inf);
    s->setMaxValue(inf);
  }
  for (float bad : {inf, -inf}) {
    tide->setValue(bad);
    sea->setValue(bad);
    EXPECT_FLOAT_EQ(game.field->currentset, 2.0f);
    EXPECT_FLOAT_EQ(game.field->seastateset, 4.0f);
    EXPECT_EQ(game.seaConditions.currenttext->text, "Ebb / 1.0 kts");
    EXPECT_EQ(game.seaConditions.seastatetext->text, "4");
    EXPECT_FLOAT_EQ(game.env.watermedium->getFloat("_NormalMapAIntensity"), 0.8f);
  }
}

}  // namespace
}  // namespace sh
