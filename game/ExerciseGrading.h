#pragma once
// Grading of a ship-handling exercise. An exercise is graded on a small table
// of criteria; each criterion names the measurement it reads, its unit and
// the limit for each grade. A value at a limit earns that grade (a contact at
// exactly 0.10 m/s is gold when gold allows 0.10). The exercise's grade is the
// worst of its criteria. An exercise that ended in failure, time-out or a
// wreck is failed and earns no medal on any row: each row keeps the value
// measured where it was measured, and its grade is Failed.
#include <span>
#include <string_view>
#include <vector>

namespace sh {

enum class Grade { Failed = 0, Bronze = 1, Silver = 2, Gold = 3 };

std::string_view gradeName(Grade g);  // "FAILED", "BRONZE", "SILVER", "GOLD"

struct Criterion {
  std::string_view measure;  // key of the measurement the exercise records
  std::string_view label;    // as the debrief shows it
  std::string_view unit;     // "m/s", "deg", "L" (ship lengths), "min", "%", ...
  bool lowerIsBetter = true;
  float gold = 0.0f, silver = 0.0f, bronze = 0.0f;
};

// A criterion's grade for a value; a value that was never measured (NaN) fails.
Grade grade(const Criterion& c, float value);

// Aground: her keel touched the bottom (wrecked there or not).
enum class Outcome { Completed, Failed, TimeOut, Wrecked, Aground };

std::string_view outcomeName(Outcome o);  // "COMPLETED", "FAILED", "TIME OUT", "WRECKED"

// One measured value by key; the exercise fills these as it runs.
struct Measure {
  std::string_view key;
  float value;
};

class Measures {
 public:
  void set(std::string_view key, float value);
  // NaN when never set.
  float get(std::string_view key) const;
  void clear() { items_.clear(); }
  const std::vector<Measure>& items() const { return items_; }

 private:
  std::vector<Measure> items_;
};

struct CriterionResult {
  const Criterion* criterion = nullptr;
  float value = 0.0f;
  bool measured = false;
  Grade grade = Grade::Failed;
};

struct Gradesheet {
  Outcome outcome = Outcome::Failed;
  Grade overall = Grade::Failed;
  std::vector<CriterionResult> rows;
};

Gradesheet gradeExercise(std::span<const Criterion> table, const Measures& measures,
                         Outcome outcome);

}  // namespace sh
