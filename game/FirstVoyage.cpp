#include "game/FirstVoyage.h"

#include <cmath>

#include "camera/cameramode.h"
#include "platform/core/Scene.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

// A turn counts once the heading has swung this far from where the step
// began (rad: 15°).
constexpr float kTurn = 15.0f * kDeg2Rad;
// Stopped enough for a first voyage: under 1 knot of the read-out (scene
// speed × 0.4) with the engine at STOP. A ship coasts for many minutes; going
// astern takes the way off her first.
constexpr float kStill = 1.0f / 0.4f;
constexpr float kDoneSeconds = 6.0f;

}  // namespace

// Two short lines each, so the objective line reads on a phone held upright.
const char* FirstVoyage::text(Step s) {
  switch (s) {
    case Step::Engine:
      return "First voyage 1/4: ahead on the engine:\nUp, or + on the ENGINE lever";
    case Step::Rudder:
      return "First voyage 2/4: turn her with the rudder\n"
             "(Left / Right, PORT / STBD) until she swings 15 deg";
    case Step::Views:
      return "First voyage 3/4: CAMERA (or C) through the views\nand back to FOLLOW";
    case Step::Stop:
      return "First voyage 4/4: astern (Down or -) until under 1 kt,\nthen STOP (X)";
    case Step::Done:
      return "Well done: that is the first voyage.\nHELP (H) shows every control.";
    case Step::Off:
      break;
  }
  return "";
}

void FirstVoyage::offer() {
  if (prefs && prefs->getInt(kKey) != 0) return;
  if (line && line->node().activeSelf()) return;  // an exercise holds the line
  begin();
}

void FirstVoyage::begin() {
  go(Step::Engine);
}

void FirstVoyage::skipVoyage() {
  if (step_ == Step::Off) return;
  finish();
  go(Step::Off);
}

void FirstVoyage::finish() {
  if (prefs) prefs->setInt(kKey, 1);
}

void FirstVoyage::go(Step s) {
  step_ = s;
  if (ship) headingAtStep_ = ship->ψ;
  leftFollow_ = false;
  doneTime_ = kDoneSeconds;
  const bool on = s != Step::Off;
  if (line) {
    line->text = text(s);
    line->node().setActive(on);
  }
  if (skip) skip->node().setActive(on && s != Step::Done);
}

void FirstVoyage::update() {
  if (step_ == Step::Off || !ship) return;
  // An exercise took the line: the voyage gives way, to be offered again.
  if (line && (!line->node().activeSelf() || line->text != text(step_))) {
    step_ = Step::Off;
    if (skip) skip->node().setActive(false);
    return;
  }
  switch (step_) {
    case Step::Engine:
      if (ship->orders.engine > 0.0f || ship->orders.enginePort > 0.0f ||
          ship->orders.engineStarboard > 0.0f)
        go(Step::Rudder);
      break;
    case Step::Rudder:
      if (std::fabs(ship->ψ - headingAtStep_) >= kTurn) go(Step::Views);
      break;
    case Step::Views:
      if (cameras) {
        const bool follow = cameras->modeValue() == "orbit";
        if (!follow) leftFollow_ = true;
        if (follow && leftFollow_) go(Step::Stop);
      } else {
        go(Step::Stop);
      }
      break;
    case Step::Stop:
      if (ship->orders.engine == 0.0f && ship->orders.enginePort == 0.0f &&
          ship->orders.engineStarboard == 0.0f && std::fabs(ship->u) < kStill) {
        finish();
        go(Step::Done);
      }
      break;
    case Step::Done:
      doneTime_ -= scene().time().unscaledDeltaTime();
      if (doneTime_ <= 0.0f) go(Step::Off);
      break;
    case Step::Off:
      break;
  }
}

}  // namespace sh
