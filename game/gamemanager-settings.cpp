// The game manager's settings group: the six change handlers, the settings
// file, the settings panel with its pages, the start-up that applies the
// loaded values and the one-shot slow-start quality check.
#include <string>

#include "game/SettingsApply.h"
#include "game/SettingsStore.h"
#include "game/TimeControl.h"
#include "game/gamemanager.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Notice.h"
#include "ship/ShipMMG.h"

namespace sh {

void gamemanager::changewaterhq() {
  const QualityStep* q = qualityStep(quality);
  if (!q) return;
  quality = q->after;
  applyQuality(*this, *q);
  changefoamcaster();
}

void gamemanager::changesky() {
  const SkyStep* s = skyStep(sky);
  if (!s) return;
  sky = s->after;
  applySky(*this, *s);
}

void gamemanager::changepathprediction() {
  pathpred = toggled(pathpred);
  applyPathPrediction(*this);
}

void gamemanager::changehistorytrail() {
  history = toggled(history);
  applyHistoryTrail(*this);
}

void gamemanager::changesound() {
  sound = toggled(sound);
  applyEngineSound(*this);
}

void gamemanager::changenpcships() {
  npc = toggled(npc);
  applyNpcShips(*this);
}

void gamemanager::changefoamcaster() {
  applyFoamCaster(*this);
}

void gamemanager::savesettings() {
  // The sky kept is the one shown (`sky` names the next), so the next run
  // opens on it; a file with 0 (none kept) opens on DAY.
  sh::savesettings s;
  s.sky = sky >= 1 && sky <= 3 ? (sky + 1) % 3 + 1 : 0;
  s.quality = quality;
  s.pathpred = pathpred;
  s.history = history;
  s.sound = sound;
  s.npc = npc;
  int error = 0;
  if (saveSettingsFile(settingsfile, s, &error) || settingsfile.empty()) return;
  // The old file is kept and the game plays on; the player hears of it once
  // for each reason (a full disk is told once, not at every panel close).
  if (notice && saveFailuresTold_.insert(error).second)
    notice->show("Settings could not be saved: " + writeErrorText(error));
}

void gamemanager::onApplicationQuit() {
  savesettings();
}

void gamemanager::opensettings() {
  if (settingspanel) settingspanel->setActive(true);
  // A second open (the restart button while the panel shows) must not take
  // the paused 0 for the scale to come back to.
  if (settingsOpen_) return;
  // Whatever page was left showing when the panel last closed, it opens on
  // its main page.
  showSettingsPage(menu1);
  if (quitconfirm) quitconfirm->setActive(false);
  if (menuconfirm) menuconfirm->setActive(false);
  settingsOpen_ = true;
  settingsTimeScale_ = scene().time().timeScale();
  setTimeScale(scene().time(), 0.0f);
}

void gamemanager::sluitsettings() {
  savesettings();
  if (settingspanel) settingspanel->setActive(false);
  if (quitconfirm) quitconfirm->setActive(false);
  if (menuconfirm) menuconfirm->setActive(false);
  if (!settingsOpen_) return;
  settingsOpen_ = false;
  // Back to the state before the panel opened: running at the same scale, or
  // paused with `ot` still holding the scale the pause toggle resumes.
  setTimeScale(scene().time(), settingsTimeScale_);
}

// Every page change goes through here, so the card never holds two pages.
void gamemanager::showSettingsPage(Node* page) {
  for (Node* p : {menu1, menu2, graphicsmenu, soundmenu, shipmenu})
    if (p && p != page) p->setActive(false);
  if (page) page->setActive(true);
}

// Shows `page` in place of menu1, or menu1 in place of `page` when it shows.
void gamemanager::switchPage(Node* page) {
  if (!page) return;
  showSettingsPage(page->activeSelf() ? menu1 : page);
}

void gamemanager::switchgraphics() {
  switchPage(graphicsmenu);
}
void gamemanager::switchsound() {
  switchPage(soundmenu);
}
void gamemanager::switchship() {
  switchPage(shipmenu);
}
void gamemanager::startSettings() {
  settingsfile = settingsFilePath(datafolder);
  if (const auto s = loadSettingsFile(settingsfile)) {
    quality = s->quality;
    pathpred = s->pathpred;
    history = s->history;
    sound = s->sound;
    npc = s->npc;
    sky = s->sky;
  }
  if (sky == 0) sky = 1;
  if (activeship) smmg = activeship->getComponent<ShipMMG>();
  // Step each value back once so that its change handler lands on it again
  // (C++'s % takes the dividend's sign, as the stored values may be negative).
  pathpred = (pathpred + 1) % 2;
  history = (history + 1) % 2;
  sound = (sound + 1) % 2;
  npc = (npc + 1) % 2;
  quality = (quality + 2) % 3;
  changewaterhq();
  changepathprediction();
  changehistorytrail();
  changesound();
  changenpcships();
  changesky();
}

void gamemanager::slowStartCheck() {
  if (tel <= 9) {
    ++tel;
    dt += scene().time().deltaTime();
  }
  if (tel != 10) return;
  tel = 11;
  logLine("opstarten " + std::to_string(dt));
  if (dt > 0.6f) {
    // One step down: HIGH to MEDIUM, MEDIUM to LOW, LOW stays LOW (re-applied).
    quality = (quality + 1) % 3;
    if (quality == 1) quality = 2;
    logLine("verandernaar " + std::to_string(quality));
    changewaterhq();
  }
}

}  // namespace sh
