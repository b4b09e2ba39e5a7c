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
  const QualityStep* q = qualityStep(settings.quality);
  if (!q) return;
  settings.quality = q->after;
  applyQuality(settings, scene(), *q);
  changefoamcaster();
}

void gamemanager::changesky() {
  const SkyStep* s = skyStep(settings.sky);
  if (!s) return;
  settings.sky = s->after;
  applySky(settings, scene(), *s);
}

void gamemanager::changepathprediction() {
  settings.pathpred = toggled(settings.pathpred);
  applyPathPrediction(settings, ship.activeship);
}

void gamemanager::changehistorytrail() {
  settings.history = toggled(settings.history);
  applyHistoryTrail(settings, ship.activeship);
}

void gamemanager::changesound() {
  settings.sound = toggled(settings.sound);
  applyEngineSound(settings, ship.smmg);
}

void gamemanager::changenpcships() {
  settings.npc = toggled(settings.npc);
  applyNpcShips(settings, scene());
}

void gamemanager::changefoamcaster() {
  applyFoamCaster(ship.smmg);
}

void gamemanager::savesettings() {
  // The sky kept is the one shown (`sky` names the next), so the next run
  // opens on it; a file with 0 (none kept) opens on DAY.
  sh::savesettings s;
  s.sky = settings.sky >= 1 && settings.sky <= 3 ? (settings.sky + 1) % 3 + 1 : 0;
  s.quality = settings.quality;
  s.pathpred = settings.pathpred;
  s.history = settings.history;
  s.sound = settings.sound;
  s.npc = settings.npc;
  int error = 0;
  if (saveSettingsFile(settings.settingsfile, s, &error) || settings.settingsfile.empty()) return;
  // The old file is kept and the game plays on; the player hears of it once
  // for each reason (a full disk is told once, not at every panel close).
  if (settings.notice && saveFailuresTold_.insert(error).second)
    settings.notice->show("Settings could not be saved: " + writeErrorText(error));
}

void gamemanager::onApplicationQuit() {
  savesettings();
}

void gamemanager::opensettings() {
  if (pages.settingspanel) pages.settingspanel->setActive(true);
  // A second open (the restart button while the panel shows) must not take
  // the paused 0 for the scale to come back to.
  if (settingsOpen_) return;
  // Whatever page was left showing when the panel last closed, it opens on
  // its main page.
  showSettingsPage(pages.menu1);
  if (pages.quitconfirm) pages.quitconfirm->setActive(false);
  if (pages.menuconfirm) pages.menuconfirm->setActive(false);
  settingsOpen_ = true;
  settingsTimeScale_ = scene().time().timeScale();
  setTimeScale(scene().time(), 0.0f);
}

void gamemanager::sluitsettings() {
  savesettings();
  if (pages.settingspanel) pages.settingspanel->setActive(false);
  if (pages.quitconfirm) pages.quitconfirm->setActive(false);
  if (pages.menuconfirm) pages.menuconfirm->setActive(false);
  if (!settingsOpen_) return;
  settingsOpen_ = false;
  // Back to the state before the panel opened: running at the same scale, or
  // paused with `ot` still holding the scale the pause toggle resumes.
  setTimeScale(scene().time(), settingsTimeScale_);
}

// Every page change goes through here, so the card never holds two pages.
void gamemanager::showSettingsPage(Node* page) {
  for (Node* p : {pages.menu1, pages.menu2, pages.graphicsmenu, pages.soundmenu, pages.shipmenu})
    if (p && p != page) p->setActive(false);
  if (page) page->setActive(true);
}

// Shows `page` in place of menu1, or menu1 in place of `page` when it shows.
void gamemanager::switchPage(Node* page) {
  if (!page) return;
  showSettingsPage(page->activeSelf() ? pages.menu1 : page);
}

void gamemanager::switchgraphics() {
  switchPage(pages.graphicsmenu);
}
void gamemanager::switchsound() {
  switchPage(pages.soundmenu);
}
void gamemanager::switchship() {
  switchPage(pages.shipmenu);
}
void gamemanager::startSettings() {
  settings.settingsfile = settingsFilePath(settings.datafolder);
  if (const auto s = loadSettingsFile(settings.settingsfile)) {
    settings.quality = s->quality;
    settings.pathpred = s->pathpred;
    settings.history = s->history;
    settings.sound = s->sound;
    settings.npc = s->npc;
    settings.sky = s->sky;
  }
  if (settings.sky == 0) settings.sky = 1;
  if (ship.activeship) ship.smmg = ship.activeship->getComponent<ShipMMG>();
  // Step each value back once so that its change handler lands on it again
  // (C++'s % takes the dividend's sign, as the stored values may be negative).
  settings.pathpred = (settings.pathpred + 1) % 2;
  settings.history = (settings.history + 1) % 2;
  settings.sound = (settings.sound + 1) % 2;
  settings.npc = (settings.npc + 1) % 2;
  settings.quality = (settings.quality + 2) % 3;
  changewaterhq();
  changepathprediction();
  changehistorytrail();
  changesound();
  changenpcships();
  changesky();
}

void gamemanager::slowStartCheck() {
  if (settings.tel <= 9) {
    ++settings.tel;
    settings.dt += scene().time().deltaTime();
  }
  if (settings.tel != 10) return;
  settings.tel = 11;
  logLine("opstarten " + std::to_string(settings.dt));
  if (settings.dt > 0.6f) {
    // One step down: HIGH to MEDIUM, MEDIUM to LOW, LOW stays LOW (re-applied).
    settings.quality = (settings.quality + 1) % 3;
    if (settings.quality == 1) settings.quality = 2;
    logLine("verandernaar " + std::to_string(settings.quality));
    changewaterhq();
  }
}

}  // namespace sh
