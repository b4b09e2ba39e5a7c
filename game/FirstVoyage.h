#pragma once
// The first voyage: a short guided run for a new player on the objective
// line the exercises use, one step at a time, each waiting for the player
// to do it: ahead on the engine, a turn with the rudder, the camera views
// round to FOLLOW again, and stop the ship (astern until under a knot, then
// STOP). SKIP ends it with one tap; once
// finished or skipped it is kept in the preferences ("voyage") and never
// offered again, though HELP can start it anew.
#include <string>

#include "platform/core/Component.h"

namespace sh {

class Button;
class PreferencesStore;
class ShipMMG;
class Text;
class cameramode;

class FirstVoyage : public Component {
 public:
  static constexpr const char* kKey = "voyage";

  ShipMMG* ship = nullptr;
  cameramode* cameras = nullptr;
  Text* line = nullptr;               // the objective line
  Button* skip = nullptr;             // "SKIP", shown with the line
  PreferencesStore* prefs = nullptr;  // absent: offered every run

  enum class Step { Off, Engine, Rudder, Views, Stop, Done };

  // START: begins the voyage unless it was finished or skipped before, or
  // the objective line is taken (an exercise).
  void offer();
  // From HELP: begins it whatever was kept.
  void begin();
  void skipVoyage();
  Step step() const { return step_; }
  // The step's words, as the objective line shows them.
  static const char* text(Step s);

  void update() override;

 private:
  void go(Step s);
  void finish();
  Step step_ = Step::Off;
  float headingAtStep_ = 0.0f;  // rad: the turn is measured from here
  bool leftFollow_ = false;     // the views step has seen another view
  float doneTime_ = 0.0f;       // real seconds the closing words stay
};

}  // namespace sh
