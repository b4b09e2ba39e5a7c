#include "game/opstart.h"

#include <vector>

#include "camera/orbittarget.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/services/SystemShell.h"
#include "platform/ui/Widget.h"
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
  closeUpMenu();
}

// The page's buttons stand in one column at a fixed pitch, the first on top,
// each anchored by its lower-left corner. The shown ones take the top places
// and the page loses a pitch of height for each hidden one, so the column
// keeps its middle where the page is placed.
void opstart::closeUpMenu() {
  if (!mainmenu) return;
  auto* page = mainmenu->getComponent<Widget>();
  std::vector<Widget*> buttons;
  for (Node* n : mainmenu->children())
    if (auto* b = n->getComponent<Button>()) buttons.push_back(b);
  if (!page || buttons.size() < 2) return;
  if (menuPitch_ <= 0.0f) {
    menuPitch_ = buttons[0]->anchoredPosition.y - buttons[1]->anchoredPosition.y;
    menuHeight_ = page->sizeDelta.y;
  }
  int shown = 0;
  for (Widget* b : buttons) shown += b->node().activeSelf() ? 1 : 0;
  const auto hidden = static_cast<float>(buttons.size()) - static_cast<float>(shown);
  page->sizeDelta.y = menuHeight_ - hidden * menuPitch_;
  int row = 0;
  for (Widget* b : buttons) {
    if (!b->node().activeSelf()) continue;
    b->anchoredPosition.y = static_cast<float>(shown - 1 - row) * menuPitch_;
    ++row;
  }
}

void opstart::opstarten() {
  if (ot) {
    if (ot->target && !ot->target->getComponent<ShipMMG>()) showcase_ = ot->target;
    if (ot->target) ot->target->setActive(false);
    ShipMMG* player = scene().findFirst<ShipMMG>();
    if (player) ot->target = &player->node();
    ot->zoomDampening = 6.0f;
    ot->xDeg = 342.0f;
    ot->yDeg = 18.0f;
    // 20 in the model's own units: the model node's scale keeps the framing
    // of a hull drawn to the length it simulates.
    const Node* model = player ? player->shipmodel : nullptr;
    ot->desiredDistance = 20.0f * (model ? model->localScale().z : 1.0f);
  }
  show(lockcontrols, true);
  if (auto* music = getComponent<SoundSource>()) music->setEnabled(false);
  show(maincanvas, true);
  show(opstartcanvas, false);
  setEnabled(false);
}

void opstart::backtomenu() {
  if (ot && showcase_) {
    showcase_->setActive(true);
    ot->target = showcase_;
  }
  setEnabled(true);
  start();
  show(maincanvas, false);
  show(mainmenu, true);
  show(creditsmenu, false);
  show(opstartcanvas, true);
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
  if (!shell || storeUrl().empty()) return;
  const bool opened = shell->openUrl(storeUrl());
  if (message) {
    message->text = opened ? "" : "The store page could not be opened on this device.";
    message->node().setActive(!opened);
  }
}

}  // namespace sh
