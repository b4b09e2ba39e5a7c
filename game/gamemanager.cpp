#include "game/gamemanager.h"

#include <cmath>
#include "game/AppServicesCheck.h"

#include "platform/core/Scene.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"

namespace sh {

// Start-up, in this order: the app-services check is launched (it completes on
// its own later), then the player ship's controller is looked up. The player
// ship has started before (its node was made first), so its records exist.
// Then the settings are read and applied (gamemanager-settings.cpp), and the
// frame rate and the panel targets set (gamemanager-panels.cpp).
void gamemanager::start() {
  if (appServices) launchAppServicesCheck(*appServices);
  if (ship.activeship) ship.smmg = ship.activeship->getComponent<ShipMMG>();
  if (!ship.smmg) ship.smmg = scene().findFirst<ShipMMG>();
  if (ship.smmg) ship.smmg->onWrecked.addListener([this] { wreckshown(); });
  startLock();
  startSettings();
  startPanels();
}

void gamemanager::wreckshown() {
  if (ship.restartbutton) ship.restartbutton->setActive(true);
  if (ship.wreckdamage && ship.smmg)
    ship.wreckdamage->text =
        "Damage: " +
        NumberFormat::format(ship.smmg->price * std::fmin(ship.smmg->damage, 1.0f), "N0") + " $";
  if (ship.bowthrusterpanel) ship.bowthrusterpanel->setActive(false);
  if (ship.enginepanel) ship.enginepanel->setActive(false);
  if (ship.rudderpanel) ship.rudderpanel->setActive(false);
}

}  // namespace sh
