#pragma once
// Runs one exercise on the player ship: it sits on the ship's node (so the
// ship's contacts reach it), records the track and the other ships' tracks in
// simulated time, feeds its goal, keeps the HUD's objective line, and at the
// end grades the run and announces it. Pausing or speeding up the game
// changes nothing here: everything counts in simulated time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ExerciseGoals.h"
#include "platform/core/Component.h"
#include "platform/ui/Event.h"

namespace sh {

class HarbourTug;
class MooringLines;
class ShipMMG;
class ShipMMGNPC;
class Text;
struct ShipType;

// What the debrief shows of a finished run.
struct ExerciseResult {
  const Exercise* exercise = nullptr;
  Gradesheet sheet;
  std::vector<std::string> notes;
  std::vector<TrackSample> track;
  std::vector<OtherTrack> others;
  float length = 1.0f, beam = 1.0f;  // of the hull, scene units
  float duration = 0.0f;             // simulated seconds
  float price = 0.0f;                // the ship's value, dollars
};

class ExerciseRunner : public Component {
 public:
  // Simulated seconds between recorded samples: a tenth of a second keeps the
  // turning figures within a few metres at full speed.
  float sampleInterval = 0.1f;
  ShipMMG* ship = nullptr;    // the player ship controller
  Text* objective = nullptr;  // the HUD's objective line, shown while running
  // Tells a lock gate from other colliders (set by the scene; none by default).
  std::function<bool(const Node&)> isGate;
  // The sea trials of a ship type, for the goals that compare against them.
  std::function<TrialsReference(const ShipType&)> trials;

  Event<const ExerciseResult&> finished;

  // Starts grading `e` from the ship's present state; the scenario must
  // already be set up (ship type, place, conditions).
  void begin(const Exercise& e);
  // Stops without a result (the player left the exercise).
  void abort();
  bool running() const { return goal_ != nullptr; }
  const Exercise* exercise() const { return exercise_; }
  const ExerciseResult& result() const { return result_; }
  float elapsed() const;

  void fixedUpdate() override;
  void update() override;
  void onCollisionEnter(const Collision& collision) override;

 private:
  ShipView view() const;
  GoalContext context(const ShipView& v);
  void sample(const ShipView& v);
  void end(Outcome outcome);

  const Exercise* exercise_ = nullptr;
  const ShipType* type_ = nullptr;
  std::unique_ptr<ExerciseGoal> goal_;
  std::vector<ShipMMGNPC*> npcs_;
  std::vector<HarbourTug*> tugs_;
  MooringLines* lines_ = nullptr;
  std::vector<TrackSample> track_;
  std::vector<OtherTrack> others_;
  Measures measures_;
  double t0_ = 0.0;
  float nextSample_ = 0.0f;
  ExerciseResult result_;
};

}  // namespace sh
