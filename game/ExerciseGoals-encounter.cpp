// The rules-of-the-road encounter: the player's own conduct as the give-way
// ship, graded on when she first came off her course (the time to the
// closest approach then), how far she altered to starboard (an alteration to
// port counts negative) and how close the other ships passed; a contact
// fails the run.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/ExerciseGoalParts.h"
#include "game/ExerciseGoals.h"
#include "game/PlayerUnits.h"

namespace sh {
namespace {

using namespace goalparts;

constexpr float kMetresPerNauticalMile = 1852.0f;

// An alteration a helmsman makes on purpose, not a yaw about the course.
constexpr float kAlteredDeg = 5.0f;
// Every other ship is past and clear once the range opens beyond this many of
// the player's ship lengths.
constexpr float kClearLengths = 6.0f;

float miles(float sceneUnits) {
  return units::metres(sceneUnits) / kMetresPerNauticalMile;
}

class EncounterGoal : public ExerciseGoal {
 public:
  std::optional<Outcome> step(const GoalContext& c) override {
    if (c.track.empty()) return Outcome::Failed;
    const size_t i = c.track.size() - 1;
    if (!started_) {
      course_ = c.track.front().ψ;
      started_ = true;
    }
    const float dev = angleDiffDegrees(c.ship.ψ * kRad2Deg, course_ * kRad2Deg);
    if (std::fabs(dev) > std::fabs(largest_)) largest_ = dev;

    // Each other ship's motion from the last two samples (scene units a
    // simulated second), as a radar plot would give it.
    const float dt = i > 0 ? c.track[i].t - c.track[i - 1].t : 0.0f;
    const Vec2 own = c.track[i].p;
    const Vec2 ownV = dt > 0.0f ? (own - c.track[i - 1].p) / dt : Vec2(0.0f);
    bool allClear = i > 0;
    nearest_ = -1.0f;
    soonest_ = std::numeric_limits<float>::infinity();
    for (const OtherTrack& o : c.others) {
      if (i >= o.p.size()) continue;
      const Vec2 rel = o.p[i] - own;
      const float range = glm::length(rel);
      cpa_ = std::min(cpa_, range);
      if (i == 0) continue;
      const Vec2 relV = (o.p[i] - o.p[i - 1]) / dt - ownV;
      const float closing = glm::dot(relV, relV);
      const float tcpa = closing > 1e-6f ? -glm::dot(rel, relV) / closing : 0.0f;
      if (tcpa > 0.0f && tcpa < soonest_) {
        soonest_ = tcpa;
        nearest_ = glm::length(rel + relV * tcpa);
      }
      if (tcpa > 0.0f || range < kClearLengths * c.ship.length) allClear = false;
    }
    if (actionTcpa_ < 0.0f && std::fabs(dev) >= kAlteredDeg)
      actionTcpa_ = std::isfinite(soonest_) ? units::clockMinutes(soonest_) : 0.0f;
    if (allClear) {
      record(c);
      return Outcome::Completed;
    }
    return std::nullopt;
  }

  std::optional<Outcome> contact(const GoalContext& c, const ContactView&) override {
    record(c);
    return Outcome::Failed;
  }

  std::string objective(const GoalContext& c) const override {
    std::string s;
    if (nearest_ >= 0.0f)
      s = "Next CPA " + num(miles(nearest_), "0.00") + " NM in " + clockText(soonest_);
    else
      s = "All ships past";
    if (std::fabs(largest_) >= kAlteredDeg)
      s += " · altered " + num(std::fabs(largest_), "0") + " deg to " +
           (largest_ > 0.0f ? "starboard" : "port");
    else
      s += " · on your course";
    return s + timeLeftText(c);
  }

 private:
  // Whatever was measured so far, for the debrief of a run that ends here.
  void record(const GoalContext& c) const {
    if (actionTcpa_ >= 0.0f) c.measures.set("actionTcpa", actionTcpa_);
    c.measures.set("alteration", largest_);
    if (std::isfinite(cpa_)) c.measures.set("cpa", miles(cpa_));
  }

  bool started_ = false;
  float course_ = 0.0f;       // rad: the heading she started on
  float largest_ = 0.0f;      // degrees off that course, + starboard
  float actionTcpa_ = -1.0f;  // 1X minutes; −1 until she altered
  float cpa_ = std::numeric_limits<float>::infinity();
  float nearest_ = -1.0f;  // the next CPA ahead, scene units; −1 for none
  float soonest_ = std::numeric_limits<float>::infinity();
};

}  // namespace

std::unique_ptr<ExerciseGoal> makeEncounterGoal() {
  return std::make_unique<EncounterGoal>();
}

}  // namespace sh
