// The game manager's sliding panels and time acceleration (game/PanelSlide,
// game/TimeControl), and its per-frame work.
#include "game/PanelSlide.h"
#include "game/TimeControl.h"
#include "game/gamemanager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widget.h"

namespace sh {

void gamemanager::openengine() {
  togglePanel(kEngineStops, panels.enginepaneltarget, panels.tenginepanel);
}
void gamemanager::openrudder() {
  togglePanel(kRudderStops, panels.rudderpaneltarget, panels.trudderpanel);
}
void gamemanager::openbowthruster() {
  togglePanel(kBowThrusterStops, panels.bowthrusterpaneltarget, panels.tbowthrusterpanel);
}
void gamemanager::opentimepanel() {
  togglePanel(kTimeStops, panels.timepaneltarget, panels.ttimepanel);
}

// While the settings panel holds the pause, the time buttons wait: they would
// otherwise resume the game under the open panel.
void gamemanager::timeup() {
  if (!settingsOpen_) stepTimeUp(scene().time(), panels.ot, panels.timetext);
}
void gamemanager::timedown() {
  if (!settingsOpen_) stepTimeDown(scene().time(), panels.ot, panels.timetext);
}
void gamemanager::timepause() {
  if (!settingsOpen_) togglePause(scene().time(), panels.ot, panels.timetext);
}

void gamemanager::slidePanels() {
  const float frameTime = scene().time().deltaTime();
  slidePanel(ship.enginepanel, panels.enginepaneltarget, panels.tenginepanel, frameTime);
  slidePanel(ship.rudderpanel, panels.rudderpaneltarget, panels.trudderpanel, frameTime);
  slidePanel(ship.bowthrusterpanel, panels.bowthrusterpaneltarget, panels.tbowthrusterpanel,
             frameTime);
  slidePanel(panels.timepanel, panels.timepaneltarget, panels.ttimepanel, frameTime);
}

void gamemanager::startPanels() {
  // No fixed frame-rate target: the platform's default.
  scene().setTargetFrameRate(-1);
  // The helm panels start in view, so their targets start open: the first
  // press of a tab closes its panel instead of doing nothing visible.
  panels.enginepaneltarget = kEngineStops.open;
  panels.rudderpaneltarget = kRudderStops.open;
  panels.bowthrusterpaneltarget = kBowThrusterStops.open;
  if (panels.timetext) panels.timetext->text = timeLabel(scene().time().timeScale());
}

void gamemanager::showPause() {
  const bool paused = scene().time().timeScale() == 0.0f && !settingsOpen_;
  if (panels.pausebutton) {
    const char* caption = paused ? "RESUME" : "PAUSE";
    if (panels.pausebutton->label != caption) panels.pausebutton->label = caption;
  }
  if (panels.pausedmark && panels.pausedmark->activeSelf() != paused)
    panels.pausedmark->setActive(paused);
}

void gamemanager::update() {
  slidePanels();
  showPause();
  updateLock();
  slowStartCheck();
}

}  // namespace sh
