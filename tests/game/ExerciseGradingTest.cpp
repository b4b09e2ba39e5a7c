#include "game/ExerciseGrading.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/ExerciseCatalogue.h"

namespace sh {
namespace {

const Criterion& criterion(std::string_view exercise, std::string_view measure) {
  for (const Criterion& c : findExercise(exercise)->criteria)
    if (c.measure == measure) return c;
  ADD_FAILURE() << "no criterion " << measure;
  static Criterion none;
  return none;
}

TEST(ExerciseGrading, BerthingContactSpeedAtItsLimits) {
  const Criterion& c = criterion("berthing-port", "contactSpeed");
  struct Case {
    float speed;
    Grade expected;
  };
  for (const Case& k :
       {Case{0.0f, Grade::Gold}, Case{0.10f, Grade::Gold}, Case{0.1001f, Grade::Silver},
        Case{0.15f, Grade::Silver}, Case{0.1501f, Grade::Bronze}, Case{0.30f, Grade::Bronze},
        Case{0.3001f, Grade::Failed}, Case{NAN, Grade::Failed}, Case{INFINITY, Grade::Failed}})
    EXPECT_EQ(grade(c, k.speed), k.expected) << k.speed;
}

TEST(ExerciseGrading, HigherIsBetterCriteria) {
  const Criterion& c = criterion("channel-transit", "inChannel");
  EXPECT_EQ(grade(c, 100.0f), Grade::Gold);
  EXPECT_EQ(grade(c, 99.0f), Grade::Silver);
  EXPECT_EQ(grade(c, 90.0f), Grade::Bronze);
  EXPECT_EQ(grade(c, 89.9f), Grade::Failed);
}

TEST(ExerciseGrading, WilliamsonCounterRudderAt55AgainstAt60) {
  // The measurement is how far from 60° off course the counter-rudder came.
  const Criterion& c = criterion("williamson", "counterRudder");
  EXPECT_EQ(grade(c, std::fabs(60.0f - 60.0f)), Grade::Gold);
  EXPECT_EQ(grade(c, std::fabs(55.0f - 60.0f)), Grade::Silver);
}

TEST(ExerciseGrading, TheWorstCriterionDecidesAndOnlyACompletedRunPasses) {
  const auto table = findExercise("berthing-port")->criteria;
  Measures m;
  m.set("contactSpeed", 0.05f);
  m.set("contactAngle", 2.0f);
  m.set("berthOffset", 0.15f);  // silver
  m.set("damage", 0.05f);
  Gradesheet s = gradeExercise(table, m, Outcome::Completed);
  EXPECT_EQ(s.overall, Grade::Silver);
  ASSERT_EQ(s.rows.size(), table.size());
  EXPECT_EQ(s.rows[2].grade, Grade::Silver);

  // A run that did not complete earns no medal on any row, however good the
  // values it measured; the values stay.
  for (Outcome o : {Outcome::Failed, Outcome::TimeOut, Outcome::Wrecked}) {
    const Gradesheet f = gradeExercise(table, m, o);
    EXPECT_EQ(f.overall, Grade::Failed) << outcomeName(o);
    for (const CriterionResult& row : f.rows) {
      EXPECT_EQ(row.grade, Grade::Failed) << outcomeName(o) << " " << row.criterion->label;
      EXPECT_TRUE(row.measured);
    }
    EXPECT_FLOAT_EQ(f.rows[0].value, 0.05f);
  }

  // A criterion never measured fails the run and shows as unmeasured.
  Measures partial;
  partial.set("contactSpeed", 0.05f);
  s = gradeExercise(table, partial, Outcome::Completed);
  EXPECT_EQ(s.overall, Grade::Failed);
  EXPECT_FALSE(s.rows[1].measured);
}

TEST(ExerciseCatalogue, EveryExerciseNamesAKnownScenarioAndATable) {
  ASSERT_GE(exercises().size(), 5u);
  for (const Exercise& e : exercises()) {
    EXPECT_EQ(findExercise(e.key), &e);
    EXPECT_FALSE(e.criteria.empty()) << e.key;
    for (const Criterion& c : e.criteria) {
      // Limits run from gold to bronze in the criterion's own sense.
      if (c.lowerIsBetter) {
        EXPECT_LE(c.gold, c.silver) << e.key << " " << c.measure;
        EXPECT_LE(c.silver, c.bronze) << e.key << " " << c.measure;
      } else {
        EXPECT_GE(c.gold, c.silver) << e.key << " " << c.measure;
        EXPECT_GE(c.silver, c.bronze) << e.key << " " << c.measure;
      }
    }
  }
  EXPECT_EQ(findExercise("nosuch"), nullptr);
}

}  // namespace
}  // namespace sh
