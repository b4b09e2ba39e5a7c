#include "game/opstart.h"

#include "camera/orbittarget.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/services/SystemShell.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

void show(Node* n, bool on) {
  if (n) n->setActive(on);
}

}  // namespace

void opstart::start() {
  ot = getComponent<orbittarget>();
  if (ot) {
    // The showcase, seen from over its stern quarter, turned slowly.
    ot->zoomDampening = 0.6f;
    ot->xDeg = 170.0f;
    ot->yDeg = 16.0f;
    ot->desiredDistance = 23.0f;
  }
  if (auto* music = getComponent<SoundSource>()) music->setEnabled(true);
}

void opstart::update() {
  show(ratebutton, shell && !storeUrl().empty());
  show(quitbutton, shell && shell->canQuit());
}

void opstart::opstarten() {
  if (ot) {
    if (ot->target) ot->target->setActive(false);
    if (ShipMMG* player = scene().findFirst<ShipMMG>()) ot->target = &player->node();
    ot->zoomDampening = 6.0f;
    ot->xDeg = 342.0f;
    ot->yDeg = 18.0f;
    ot->desiredDistance = 20.0f;
  }
  show(lockcontrols, true);
  if (auto* music = getComponent<SoundSource>()) music->setEnabled(false);
  show(maincanvas, true);
  show(opstartcanvas, false);
  setEnabled(false);
}

void opstart::credits() {
  if (mainmenu && mainmenu->activeSelf()) {
    show(mainmenu, false);
    show(creditsmenu, true);
  } else {
    show(mainmenu, true);
    show(creditsmenu, false);
  }
}

void opstart::quit() {
  if (shell) shell->quit();
}

const std::string& opstart::storeUrl() const {
  return shell && shell->platform() == "Android" ? androidStoreUrl : iosStoreUrl;
}

void opstart::rate() {
  if (shell && !storeUrl().empty()) shell->openUrl(storeUrl());
}

}  // namespace sh
