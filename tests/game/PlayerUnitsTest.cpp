#include "game/PlayerUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "game/ExerciseCatalogue.h"
#include "game/ExerciseMenu.h"
#include "game/ShipCatalogue.h"
#include "game/TideLabel.h"

namespace sh {
namespace {

// The player's frame against figures worked by hand.
TEST(PlayerUnits, ConversionsAgainstHandFigures) {
  // The read-out: 28.913 scene units/s (the cargo ship's full ahead) read
  // 11.57 kn, which is 5.949 m/s.
  EXPECT_NEAR(units::knots(28.913f), 11.565f, 1e-3f);
  EXPECT_NEAR(units::sceneSpeed(11.5f), 28.75f, 1e-3f);
  EXPECT_NEAR(units::metresPerSecond(11.565f), 5.949f, 1e-3f);
  // The 1X clock: 90 simulated seconds are 15 minutes.
  EXPECT_FLOAT_EQ(units::clockSeconds(6.0f), 60.0f);
  EXPECT_FLOAT_EQ(units::clockMinutes(90.0f), 15.0f);
  EXPECT_FLOAT_EQ(units::simulatedSeconds(60.0f), 6.0f);
  // A scene unit is 0.4 × 0.5144 × 10 m; the cargo ship's 38.22 units are 78.6 m.
  EXPECT_NEAR(units::metres(1.0f), 2.0576f, 1e-4f);
  EXPECT_NEAR(units::metres(findShipType("cargo")->sceneLength()), 78.64f, 0.01f);
  EXPECT_NEAR(units::sceneUnits(2.0576f), 1.0f, 1e-5f);
  // The frame is one: a speed held for a time covers the distance it says.
  // 28.75 scene units/s for 6 simulated s is 172.5 units = 354.9 m, and
  // 11.5 kn (5.9156 m/s) for 60 s on the 1X clock is 354.9 m.
  EXPECT_NEAR(units::metres(28.75f * 6.0f),
              units::metresPerSecond(units::knots(28.75f)) * units::clockSeconds(6.0f), 1e-2f);
}

// The tide: one text for the setting everywhere, the sea-conditions label's.
TEST(TideLabel, TheSeaConditionsLabelsWordsAndFigure) {
  EXPECT_EQ(tideLabel(-2.0f), "Flood / 1.0 kts");
  EXPECT_EQ(tideLabel(0.0f), "Ebb / 0.0 kts");
  EXPECT_EQ(tideLabel(1.5f), "Ebb / 0.7 kts");
  EXPECT_EQ(tideLabel(3.0f), "Ebb / 1.5 kts");
}

// Each exercise with a stream briefs it in the label's own text, and its task
// calls it by the label's word: the channel said "flood" and set an ebb.
TEST(TideLabel, BriefingsNameTheStreamTheyRun) {
  int streams = 0;
  for (const Exercise& e : exercises()) {
    const std::string brief = ExerciseMenu::briefingOf(e);
    if (e.current == 0.0f) {
      EXPECT_NE(brief.find("Current: none"), std::string::npos) << e.key;
      continue;
    }
    ++streams;
    const std::string label = tideLabel(e.current);
    EXPECT_NE(brief.find("Current: " + label), std::string::npos) << brief;
    std::string word = label.substr(0, label.find(' '));
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string other = word == "ebb" ? "flood" : "ebb";
    const std::string task(e.task);
    EXPECT_NE(task.find(word), std::string::npos) << e.key << ": " << task;
    EXPECT_EQ(task.find(other), std::string::npos) << e.key << ": " << task;
  }
  EXPECT_GE(streams, 1);
}

}  // namespace
}  // namespace sh
