// The shallow approach: up a dredged fairway into port, graded on the least
// under-keel clearance on the way and the time it took.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/ExerciseGoalParts.h"
#include "game/ExerciseGoals.h"
#include "game/PlayerUnits.h"

namespace sh {
namespace {

using namespace goalparts;

// Done when the ship's centre crosses the entrance line (the exercise's one
// gate) going in; the runner ends it earlier if she touches the bottom.
class ShallowApproachGoal : public ExerciseGoal {
 public:
  std::optional<Outcome> step(const GoalContext& c) override {
    const auto& g = c.exercise.channel;
    if (g.empty() || c.track.empty()) return Outcome::Failed;
    least_ = std::min(least_, c.ship.clearance);
    now_ = c.ship.clearance;
    const Vec2 a = g.front().port, b = g.front().starboard;
    const Vec2 across = glm::normalize(b - a);
    const Vec2 inward(-across.y, across.x);  // to port of the line's direction
    toGo_ = -glm::dot(c.ship.p - a, inward);
    if (toGo_ <= 0.0f) {
      c.measures.set("ukc", std::isfinite(least_) ? least_ : 99.0f);
      c.measures.set("time", units::clockMinutes(c.t));
      return Outcome::Completed;
    }
    return std::nullopt;
  }

  std::string objective(const GoalContext& c) const override {
    std::string s = num(std::max(toGo_, 0.0f), "0") + " m to the basin";
    if (std::isfinite(now_))
      s += " · under the keel " + num(now_) + " m, least " + num(least_) + " m";
    return s + timeLeftText(c);
  }

 private:
  float least_ = std::numeric_limits<float>::infinity();
  float now_ = std::numeric_limits<float>::infinity();
  float toGo_ = 0.0f;
};

}  // namespace

std::unique_ptr<ExerciseGoal> makeShallowApproachGoal() {
  return std::make_unique<ShallowApproachGoal>();
}

}  // namespace sh
