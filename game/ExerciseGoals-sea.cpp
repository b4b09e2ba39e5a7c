// The open-sea goals: turning circle and crash stop, the Williamson turn and
// the channel transit.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/ExerciseGoalParts.h"
#include "game/ExerciseGoals.h"
#include "game/PlayerUnits.h"

namespace sh {
namespace {

using namespace goalparts;

// Rudder orders count as "hard over" from this fraction of the slider's end.
constexpr float kHardOver = 0.8f;

float percentOff(float value, float reference) {
  if (!std::isfinite(value) || !(reference > 0.0f)) return std::numeric_limits<float>::quiet_NaN();
  return std::fabs(value - reference) / reference * 100.0f;
}

// Turning circle and crash stop, each set beside the same manoeuvre run by
// the book from the ship's own state at the player's order: the turn with the
// rudder held at the player's hard-over order, the stop with midships and
// full astern.
class TurnAndStopGoal : public ExerciseGoal {
 public:
  std::optional<Outcome> step(const GoalContext& c) override {
    const size_t now = c.track.empty() ? 0 : c.track.size() - 1;
    switch (stage_) {
      case Stage::Approach:
        if (std::fabs(c.ship.rudderOrder) >= kHardOver * c.ship.rudderMax) {
          execute_ = now;
          rudderDeg_ = c.ship.rudderOrder;
          atExecute_ = c.ship.state;
          executeKnots_ = c.ship.aheadKnots;
          length_ = c.ship.length;
          stage_ = Stage::Turning;
        }
        break;
      case Stage::Turning:
        turned_ = std::fabs(c.ship.ψ - c.track[execute_].ψ) * kRad2Deg;
        if (turned_ >= 180.0f) {
          turn_ = turnFigures(c.track, execute_, c.ship.midshipAft);
          if (ref_.turn) book_ = ref_.turn(atExecute_, rudderDeg_);
          c.measures.set("advanceDev", percentOff(turn_.advance, book_.advance));
          c.measures.set("diameterDev", percentOff(turn_.tacticalDiameter, book_.tacticalDiameter));
          stage_ = Stage::AwaitAstern;
        }
        break;
      case Stage::AwaitAstern:
        if (c.ship.engineOrder <= -0.9f) {
          astern_ = now;
          atAstern_ = c.ship.state;
          stage_ = Stage::Stopping;
        }
        break;
      case Stage::Stopping:
        if (c.ship.aheadKnots <= 0.0f) {
          reach_ = trackReach(c.track, astern_);
          if (ref_.crashStop) bookReach_ = ref_.crashStop(atAstern_);
          c.measures.set("reachDev", percentOff(reach_, bookReach_));
          return Outcome::Completed;
        }
        break;
    }
    return std::nullopt;
  }

  std::string objective(const GoalContext& c) const override {
    std::string s;
    switch (stage_) {
      case Stage::Approach:
        s = "Full ahead, steady: put the rudder hard over";
        break;
      case Stage::Turning:
        s = "Hold the rudder: turned " + num(turned_, "0") + " of 180 deg";
        break;
      case Stage::AwaitAstern:
        s = "Turn done: midships, then FULL ASTERN";
        break;
      case Stage::Stopping:
        s = "Crash stop: " + num(c.ship.aheadKnots) + " kn ahead";
        break;
    }
    return s + timeLeftText(c);
  }

  std::vector<std::string> notes() const override {
    auto row = [](const char* what, float yours, float book) {
      auto m = [](float d) {
        return std::isfinite(d) ? num(units::metres(d), "0") + " m" : std::string("not measured");
      };
      return std::string(what) + ": yours " + m(yours) + ", by the book " + m(book);
    };
    std::vector<std::string> out = {
        row("Advance", turn_.advance, book_.advance),
        row("Tactical diameter", turn_.tacticalDiameter, book_.tacticalDiameter),
        row("Track reach", reach_, bookReach_)};
    // The IMO rules that scale with L/V read it in the player's frame: the
    // ship's length in metres over her speed in m/s, seconds on the 1X clock.
    if (stage_ != Stage::Approach && executeKnots_ > 0.0f) {
      const float L = units::metres(length_);
      const float V = units::metresPerSecond(executeKnots_);
      out.push_back("L/V: " + num(L, "0") + " m at " + num(executeKnots_) + " kn = " + num(L / V) +
                    " s on the 1X clock");
    }
    return out;
  }

  void setReference(const TrialsReference& r) override { ref_ = r; }

 private:
  enum class Stage { Approach, Turning, AwaitAstern, Stopping } stage_ = Stage::Approach;
  size_t execute_ = 0, astern_ = 0;
  float rudderDeg_ = 0.0f, executeKnots_ = 0.0f, length_ = 1.0f;
  ManoeuvreStart atExecute_, atAstern_;
  float turned_ = 0.0f;
  TurnFigures turn_{NAN, NAN, NAN}, book_{NAN, NAN, NAN};
  float reach_ = NAN, bookReach_ = NAN;
  TrialsReference ref_;
};

// Williamson turn: hard over, counter-rudder at 60 deg off the original
// course, steady on the reciprocal; graded on how far she ends from her own
// original track, the heading error there and the time.
class WilliamsonGoal : public ExerciseGoal {
 public:
  std::optional<Outcome> step(const GoalContext& c) override {
    if (c.track.empty()) return std::nullopt;
    const TrackSample& first = c.track.front();
    const float offCourse = std::fabs(c.ship.ψ - first.ψ) * kRad2Deg;
    error_ = angleDiffDegrees(c.ship.ψ * kRad2Deg, first.ψ * kRad2Deg + 180.0f);
    switch (stage_) {
      case Stage::Steady:
        if (std::fabs(c.ship.rudderOrder) >= kHardOver * c.ship.rudderMax) {
          side_ = c.ship.rudderOrder > 0.0f ? 1.0f : -1.0f;
          stage_ = Stage::Turning;
        }
        break;
      case Stage::Turning:
        offCourse_ = offCourse;
        if (c.ship.rudderOrder * side_ <= -0.5f * c.ship.rudderMax) {
          c.measures.set("counterRudder", std::fabs(offCourse - 60.0f));
          stage_ = Stage::Returning;
        }
        break;
      case Stage::Returning: {
        // Steady: rudder near midships and the heading hardly changing.
        const size_t n = c.track.size();
        const float rate = n >= 2 ? std::fabs(c.track[n - 1].ψ - c.track[n - 2].ψ) * kRad2Deg /
                                        std::fmax(1e-3f, c.track[n - 1].t - c.track[n - 2].t)
                                  : 99.0f;
        const bool steady =
            std::fabs(error_) <= 10.0f && rate <= 1.0f && std::fabs(c.ship.rudderOrder) <= 5.0f;
        if (steady_.held(steady, c.t, 2.0f)) {
          c.measures.set("crossTrack",
                         std::fabs(crossTrack(c.ship.p, first.p, first.ψ)) / c.ship.length);
          c.measures.set("headingError", std::fabs(error_));
          c.measures.set("time", units::clockMinutes(c.t));
          return Outcome::Completed;
        }
        break;
      }
    }
    return std::nullopt;
  }

  std::string objective(const GoalContext& c) const override {
    std::string s;
    switch (stage_) {
      case Stage::Steady:
        s = "Person overboard! Rudder hard over";
        break;
      case Stage::Turning:
        s = num(offCourse_, "0") + " deg off course: counter-rudder hard at 60 deg";
        break;
      case Stage::Returning:
        s = "Swinging back: " + num(std::fabs(error_), "0") +
            " deg to the reciprocal · ease to midships and steady on it";
        break;
    }
    return s + timeLeftText(c);
  }

 private:
  enum class Stage { Steady, Turning, Returning } stage_ = Stage::Steady;
  float side_ = 1.0f;
  float offCourse_ = 0.0f, error_ = 0.0f;
  Hold steady_;
};

// Channel transit: from before the first gate to a ship length past the last,
// graded on the share of the passage spent between the buoys, the closest
// approach to any other ship and the least under-keel clearance.
class ChannelGoal : public ExerciseGoal {
 public:
  std::optional<Outcome> step(const GoalContext& c) override {
    const auto& g = c.exercise.channel;
    if (g.size() < 2 || c.track.empty()) return Outcome::Failed;
    const Vec2 a = (g.front().port + g.front().starboard) * 0.5f;
    const Vec2 b = (g.back().port + g.back().starboard) * 0.5f;
    const float len = glm::length(b - a);
    const Vec2 axis = (b - a) / len;
    along_ = glm::dot(c.ship.p - a, axis);
    across_ = glm::dot(c.ship.p - a, Vec2(axis.y, -axis.x));
    gatesPassed_ = 0;
    for (const ChannelGate& k : g)
      if (glm::dot((k.port + k.starboard) * 0.5f - a, axis) <= along_) ++gatesPassed_;
    leastClearance_ = std::min(leastClearance_, c.ship.clearance);
    const size_t i = c.track.size() - 1;
    for (const OtherTrack& o : c.others)
      if (i < o.p.size()) cpa_ = std::min(cpa_, glm::length(c.track[i].p - o.p[i]) / c.ship.length);
    if (along_ >= len + c.ship.length) {
      c.measures.set("inChannel", fractionInChannel(c.track, g, c.ship.beam * 0.5f) * 100.0f);
      // With no other ship about, nothing came close.
      c.measures.set("cpa", std::isfinite(cpa_) ? cpa_ : 99.0f);
      // Without a depth map the water is deep: nothing came near the bottom.
      c.measures.set("ukc", std::isfinite(leastClearance_) ? leastClearance_ : 99.0f);
      return Outcome::Completed;
    }
    return std::nullopt;
  }

  std::string objective(const GoalContext& c) const override {
    std::string s = "Gates passed " + std::to_string(gatesPassed_) + " of " +
                    std::to_string(c.exercise.channel.size()) + " · " +
                    num(units::metres(std::fabs(across_)), "0") + " m " +
                    (across_ >= 0.0f ? "east" : "west") + " of the centre line";
    if (std::isfinite(cpa_)) s += " · closest ship " + num(cpa_) + " L";
    return s + timeLeftText(c);
  }

 private:
  float along_ = 0.0f, across_ = 0.0f;
  int gatesPassed_ = 0;
  float cpa_ = std::numeric_limits<float>::infinity();
  float leastClearance_ = std::numeric_limits<float>::infinity();
};

}  // namespace

std::unique_ptr<ExerciseGoal> makeTurnAndStopGoal() {
  return std::make_unique<TurnAndStopGoal>();
}
std::unique_ptr<ExerciseGoal> makeWilliamsonGoal() {
  return std::make_unique<WilliamsonGoal>();
}
std::unique_ptr<ExerciseGoal> makeChannelGoal() {
  return std::make_unique<ChannelGoal>();
}

}  // namespace sh
