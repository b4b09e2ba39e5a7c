// The game manager's sliding panels and time acceleration (game/PanelSlide,
// game/TimeControl), and its per-frame work.
#include "game/PanelSlide.h"
#include "game/TimeControl.h"
#include "game/gamemanager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widget.h"

namespace sh {

void gamemanager::openengine() {
  togglePanel(kEngineStops, enginepaneltarget, tenginepanel);
}
void gamemanager::openrudder() {
  togglePanel(kRudderStops, rudderpaneltarget, trudderpanel);
}
void gamemanager::openbowthruster() {
  togglePanel(kBowThrusterStops, bowthrusterpaneltarget, tbowthrusterpanel);
}
void gamemanager::opentimepanel() {
  togglePanel(kTimeStops, timepaneltarget, ttimepanel);
}

// While the settings panel holds the pause, the time buttons wait: they would
// otherwise resume the game under the open panel.
void gamemanager::timeup() {
  if (!settingsOpen_) stepTimeUp(scene().time(), ot, timetext);
}
void gamemanager::timedown() {
  if (!settingsOpen_) stepTimeDown(scene().time(), ot, timetext);
}
void gamemanager::timepause() {
  if (!settingsOpen_) togglePause(scene().time(), ot, timetext);
}

void gamemanager::slidePanels() {
  const float frameTime = scene().time().deltaTime();
  slidePanel(enginepanel, enginepaneltarget, tenginepanel, frameTime);
  slidePanel(rudderpanel, rudderpaneltarget, trudderpanel, frameTime);
  slidePanel(bowthrusterpanel, bowthrusterpaneltarget, tbowthrusterpanel, frameTime);
  slidePanel(timepanel, timepaneltarget, ttimepanel, frameTime);
}

void gamemanager::startPanels() {
  // No fixed frame-rate target: the platform's default.
  scene().setTargetFrameRate(-1);
  // The helm panels start in view, so their targets start open: the first
  // press of a tab closes its panel instead of doing nothing visible.
  enginepaneltarget = kEngineStops.open;
  rudderpaneltarget = kRudderStops.open;
  bowthrusterpaneltarget = kBowThrusterStops.open;
  if (timetext) timetext->text = timeLabel(scene().time().timeScale());
}

void gamemanager::showPause() {
  const bool paused = scene().time().timeScale() == 0.0f && !settingsOpen_;
  if (pausebutton) {
    const char* caption = paused ? "RESUME" : "PAUSE";
    if (pausebutton->label != caption) pausebutton->label = caption;
  }
  if (pausedmark && pausedmark->activeSelf() != paused) pausedmark->setActive(paused);
}

void gamemanager::update() {
  slidePanels();
  showPause();
  updateLock();
  slowStartCheck();
}

}  // namespace sh
