// The scenario restart and its page: the handlers of the HUD's RESTART
// button, of the restart page and of its restart button, and the propeller
// search. The steps themselves are game/ScenarioRestart.
#include <string>

#include "game/Ads.h"
#include "game/ScenarioRestart.h"
#include "game/ShipCatalogue.h"
#include "game/gamemanager.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "ship/ShipMMG.h"
#include "world/current.h"

namespace sh {

void gamemanager::restartknop() {
  opensettings();
  showRestartPage();
  if (restartbutton) restartbutton->setActive(false);
}

void gamemanager::showRestartPage() {
  showSettingsPage(menu2);
  // The sliders show the values in force (their handlers run as on a move).
  if (sh::current* field = scene().findFirst<sh::current>(true)) {
    if (current) current->setValue(field->currentset);
    if (seastate) seastate->setValue(field->seastateset);
  }
}

void gamemanager::restartpanel() {
  if (menu2 && menu2->activeSelf())
    showSettingsPage(menu1);
  else
    showRestartPage();
}

void gamemanager::restartsluit() {
  showSettingsPage(menu1);
}

void gamemanager::restart() {
  if (Ads* a = scene().findFirst<Ads>(true)) a->ad();
  if (!smmg) smmg = activeship ? activeship->getComponent<ShipMMG>() : nullptr;
  if (!smmg) return;
  const std::string ship = ddship ? ddship->selectedText() : std::string();
  if (const ShipType* t = scenario::typeOf(ship)) scenario::applyShipType(*this, *t);
  scenario::applyLocation(*this, ddloc ? ddloc->selectedText() : std::string(), ship);
  scenario::refloat(*this);
  changefoamcaster();
  scenario::restartEffects(*this);
  scenario::zeroHelm(*this);
  scenario::placeCamera(*this);
  scenario::findModelParts(*this);
  scenario::showEnginePanel(*this);
  scenario::scaleMarks(*this);
  scenario::zeroEngines(*this);
  scenario::orbitView(*this);
  scenario::clearWreck(*this);
  smmg->currentspeed = 0.0f;
  if (sh::current* field = scene().findFirst<sh::current>(true)) field->startup();
  restartsluit();
  sluitsettings();
  restarted.invoke();
}

void gamemanager::zoekpropellers(Node* parent, std::vector<Node*>& list) {
  if (!parent) return;
  for (Node* c : parent->children()) {
    if (c->name().find("Propeller") != std::string::npos && c->getComponent<MeshRenderer>())
      list.push_back(c);
    zoekpropellers(c, list);
  }
}

bool gamemanager::startScenario(const Scenario& s) {
  if (!scenario::typeOf(s.shipType) || !ddship || !ddloc) return false;
  int shipIndex = -1, locIndex = -1;
  for (size_t i = 0; i < ddship->options.size(); ++i)
    if (ddship->options[i] == s.shipType) shipIndex = static_cast<int>(i);
  for (size_t i = 0; i < ddloc->options.size(); ++i)
    if (ddloc->options[i] == s.location) locIndex = static_cast<int>(i);
  if (shipIndex < 0 || locIndex < 0) return false;
  opensettings();
  ddship->setValue(shipIndex);
  ddloc->setValue(locIndex);
  if (current) current->setValue(s.currentset);
  if (seastate) seastate->setValue(s.seastateset);
  if (sh::current* field = scene().findFirst<sh::current>(true)) {
    field->currentset = s.currentset;
    field->seastateset = s.seastateset;
  }
  if ((npc == 1) != s.traffic) changenpcships();
  restart();
  return true;
}

}  // namespace sh
