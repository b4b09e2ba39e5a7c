// The harbour goals (berthing, lock passage), the shared objective-line
// helpers and the goal factory. The open-sea goals are in
// ExerciseGoals-sea.cpp.
#include "game/ExerciseGoals.h"

#include <cmath>

#include "game/ExerciseGoalParts.h"
#include "game/PlayerUnits.h"

namespace sh {

std::unique_ptr<ExerciseGoal> makeBerthingGoal();
std::unique_ptr<ExerciseGoal> makeLockGoal();
std::unique_ptr<ExerciseGoal> makeTurnAndStopGoal();
std::unique_ptr<ExerciseGoal> makeWilliamsonGoal();
std::unique_ptr<ExerciseGoal> makeChannelGoal();
std::unique_ptr<ExerciseGoal> makeShallowApproachGoal();
std::unique_ptr<ExerciseGoal> makeEncounterGoal();

std::unique_ptr<ExerciseGoal> makeGoal(const Exercise& e) {
  switch (e.goal) {
    case GoalKind::Berthing:
    case GoalKind::BerthingAllFast:
      return makeBerthingGoal();
    case GoalKind::LockPassage:
      return makeLockGoal();
    case GoalKind::TurnAndStop:
      return makeTurnAndStopGoal();
    case GoalKind::Williamson:
      return makeWilliamsonGoal();
    case GoalKind::ChannelTransit:
      return makeChannelGoal();
    case GoalKind::ShallowApproach:
      return makeShallowApproachGoal();
    case GoalKind::Encounter:
      return makeEncounterGoal();
  }
  return nullptr;
}

std::string clockText(float simulatedSeconds) {
  const int s =
      static_cast<int>(std::lround(units::clockSeconds(std::fmax(0.0f, simulatedSeconds))));
  std::string t = std::to_string(s / 60) + ":";
  if (s % 60 < 10) t += "0";
  return t + std::to_string(s % 60);
}

std::string timeLeftText(const GoalContext& c) {
  if (c.exercise.timeLimit <= 0.0f) return "";
  return " · " + clockText(c.exercise.timeLimit - c.t) + " left";
}

namespace {

using namespace goalparts;

// Alongside a quay: the speed onto what she touched first, and the hull's
// angle to it then, and where she lies when stopped, along the berth from its
// centre. The touch is the hull reaching the berth's standoff from the
// fenders, or any contact that comes first (a quay, a gate, a buoy, a ship).
class BerthingGoal : public ExerciseGoal {
 public:
  std::optional<Outcome> step(const GoalContext& c) override {
    const BerthMarks& b = c.exercise.berth;
    const float off = crossTrack(c.ship.p, b.centre, b.headingDeg * kDeg2Rad);
    gap_ = std::fabs(b.quayOffset - off) - c.ship.beam * 0.5f;
    along_ = alongTrack(c.ship.p, b.centre, b.headingDeg * kDeg2Rad);
    if (!touched_ && gap_ <= b.standoff) touchQuay(c);
    const bool lines = c.exercise.goal == GoalKind::BerthingAllFast;
    if (lines) {
      c.measures.set("lineShare", c.ship.linePeakShare * 100.0f);
      c.measures.set("linesParted", static_cast<float>(c.ship.linesParted));
    }
    // With lines the berthing ends only once she is all fast.
    const bool still = c.ship.sogKnots <= kStillKnots && (!lines || c.ship.allFast);
    if (touched_ && still_.held(still, c.t, kStillFor)) {
      c.measures.set("berthOffset", std::fabs(along_) / c.ship.length);
      // Made fast only when she lies at the quay, not stopped somewhere else.
      return gap_ <= b.standoff + 0.5f ? Outcome::Completed : Outcome::Failed;
    }
    return std::nullopt;
  }

  // A contact that comes first is the touch; one that comes harder than the
  // touch so far counts instead.
  std::optional<Outcome> contact(const GoalContext& c, const ContactView& k) override {
    const float h = glm::length(k.normal);
    if (!(h > 1e-3f)) {
      // No surface known: the full speed over ground, at the quay's angle.
      const float speed = glm::length(k.velocity);
      if (!touched_ || speed > c.measures.get("contactSpeed")) record(c, speed, angleToQuay(c));
      return std::nullopt;
    }
    const Vec2 n = k.normal / h;
    const float onto = std::fmax(0.0f, -glm::dot(k.velocity, n));
    // The hull's angle to the surface touched: 0 alongside it, 90 head on.
    const float a = std::asin(std::fmin(1.0f, std::fabs(glm::dot(headingOf(c), n)))) * kRad2Deg;
    if (!touched_ || onto > c.measures.get("contactSpeed")) record(c, onto, a);
    return std::nullopt;
  }

  std::string objective(const GoalContext& c) const override {
    const Vec2 f = headingDir(c.exercise.berth.headingDeg);
    const float lateral = std::fabs(glm::dot(c.ship.velocity, Vec2(f.y, -f.x)));
    std::string s = touched_ ? "Alongside: stop her. " : "To the berth: ";
    if (touched_ && c.exercise.goal == GoalKind::BerthingAllFast)
      s = c.ship.allFast ? "All fast: let her lie still. "
                         : "Alongside: make fast, two lines at each end. ";
    s += num(units::metres(std::fabs(along_)), "0") + " m along, " +
         num(units::metres(std::fmax(0.0f, gap_)), "0.0") + " m off the fenders · across " +
         num(lateral, "0.00") + " m/s";
    return s + timeLeftText(c);
  }

 private:
  static Vec2 headingOf(const GoalContext& c) {
    return Vec2(std::sin(c.ship.ψ), std::cos(c.ship.ψ));
  }

  // Speed over ground toward the quay, m/s as read.
  static float towardQuay(const GoalContext& c, Vec2 velocity) {
    const BerthMarks& b = c.exercise.berth;
    const Vec2 f = headingDir(b.headingDeg);
    const Vec2 n = Vec2(f.y, -f.x) * (b.quayOffset >= 0.0f ? 1.0f : -1.0f);
    return std::fmax(0.0f, glm::dot(velocity, n));
  }

  // A ship may berth bow in either direction: the angle to the quay line.
  static float angleToQuay(const GoalContext& c) {
    float a = std::fabs(angleDiffDegrees(c.ship.ψ * kRad2Deg, c.exercise.berth.headingDeg));
    return a > 90.0f ? 180.0f - a : a;
  }

  void touchQuay(const GoalContext& c) {
    record(c, towardQuay(c, c.ship.velocity), angleToQuay(c));
  }

  void record(const GoalContext& c, float speed, float angleDeg) {
    touched_ = true;
    c.measures.set("contactSpeed", speed);
    c.measures.set("contactAngle", angleDeg);
  }

  bool touched_ = false;
  float gap_ = 0.0f, along_ = 0.0f;
  Hold still_;
};

// Through a lock: the speed over ground as the bow passes the sea gate, no
// gate touched, stopped in the chamber, then out past the inland gate.
class LockGoal : public ExerciseGoal {
 public:
  std::optional<Outcome> step(const GoalContext& c) override {
    const LockMarks& l = c.exercise.lock;
    const float along = alongTrack(c.ship.p, l.origin, l.axisDeg * kDeg2Rad);
    bow_ = along + c.ship.length * 0.5f;
    if (stage_ == Stage::Approach && bow_ >= l.seaGate) {
      c.measures.set("gateSpeed", c.ship.sogKnots);
      stage_ = Stage::Entering;
    }
    if (stage_ == Stage::Entering && still_.held(c.ship.sogKnots <= kStillKnots, c.t, kStillFor) &&
        along - c.ship.length * 0.5f >= l.seaGate)
      stage_ = Stage::Stopped;
    if (stage_ == Stage::Stopped && along - c.ship.length * 0.5f > l.inlandGate) {
      c.measures.set("gateContacts", static_cast<float>(gateContacts_));
      c.measures.set("contacts", static_cast<float>(contacts_));
      c.measures.set("time", units::clockMinutes(c.t));
      return Outcome::Completed;
    }
    return std::nullopt;
  }

  // Touching a gate ends the passage: the lock is the one thing not to hit.
  std::optional<Outcome> contact(const GoalContext& c, const ContactView& k) override {
    (k.gate ? gateContacts_ : contacts_)++;
    if (!k.gate) return std::nullopt;
    c.measures.set("gateContacts", static_cast<float>(gateContacts_));
    c.measures.set("contacts", static_cast<float>(contacts_));
    return Outcome::Failed;
  }

  std::string objective(const GoalContext& c) const override {
    const LockMarks& l = c.exercise.lock;
    std::string s;
    switch (stage_) {
      case Stage::Approach:
        s = "To the sea gate: " + num(units::metres(std::fmax(0.0f, l.seaGate - bow_)), "0") +
            " m · " + num(c.ship.sogKnots) + " kn (2 kn at most)";
        break;
      case Stage::Entering:
        s = "In the chamber: stop her · " + num(c.ship.sogKnots) + " kn";
        break;
      case Stage::Stopped:
        s = "Work the gates and leave by the inland end";
        break;
    }
    if (gateContacts_) s += " · gate touched";
    return s + timeLeftText(c);
  }

 private:
  enum class Stage { Approach, Entering, Stopped } stage_ = Stage::Approach;
  float bow_ = 0.0f;
  int gateContacts_ = 0, contacts_ = 0;
  Hold still_;
};

}  // namespace

std::unique_ptr<ExerciseGoal> makeBerthingGoal() {
  return std::make_unique<BerthingGoal>();
}
std::unique_ptr<ExerciseGoal> makeLockGoal() {
  return std::make_unique<LockGoal>();
}

}  // namespace sh
