#include "game/ExerciseGrading.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sh {

std::string_view gradeName(Grade g) {
  switch (g) {
    case Grade::Gold:
      return "GOLD";
    case Grade::Silver:
      return "SILVER";
    case Grade::Bronze:
      return "BRONZE";
    case Grade::Failed:
      break;
  }
  return "FAILED";
}

std::string_view outcomeName(Outcome o) {
  switch (o) {
    case Outcome::Completed:
      return "COMPLETED";
    case Outcome::TimeOut:
      return "TIME OUT";
    case Outcome::Wrecked:
      return "WRECKED";
    case Outcome::Aground:
      return "AGROUND";
    case Outcome::Failed:
      break;
  }
  return "FAILED";
}

Grade grade(const Criterion& c, float value) {
  if (!std::isfinite(value)) return Grade::Failed;
  auto within = [&](float limit) { return c.lowerIsBetter ? value <= limit : value >= limit; };
  if (within(c.gold)) return Grade::Gold;
  if (within(c.silver)) return Grade::Silver;
  if (within(c.bronze)) return Grade::Bronze;
  return Grade::Failed;
}

void Measures::set(std::string_view key, float value) {
  for (Measure& m : items_)
    if (m.key == key) {
      m.value = value;
      return;
    }
  items_.push_back({key, value});
}

float Measures::get(std::string_view key) const {
  for (const Measure& m : items_)
    if (m.key == key) return m.value;
  return std::numeric_limits<float>::quiet_NaN();
}

Gradesheet gradeExercise(std::span<const Criterion> table, const Measures& measures,
                         Outcome outcome) {
  Gradesheet sheet;
  sheet.outcome = outcome;
  sheet.overall = Grade::Gold;
  for (const Criterion& c : table) {
    CriterionResult r;
    r.criterion = &c;
    r.value = measures.get(c.measure);
    r.measured = std::isfinite(r.value);
    r.grade = outcome == Outcome::Completed ? grade(c, r.value) : Grade::Failed;
    sheet.overall = std::min(sheet.overall, r.grade);
    sheet.rows.push_back(r);
  }
  if (outcome != Outcome::Completed || table.empty()) sheet.overall = Grade::Failed;
  return sheet;
}

}  // namespace sh
