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
  if (activeship) smmg = activeship->getComponent<ShipMMG>();
  if (!smmg) smmg = scene().findFirst<ShipMMG>();
  if (smmg) smmg->onWrecked.addListener([this] { wreckshown(); });
  startLock();
  startSettings();
  startPanels();
}

void gamemanager::wreckshown() {
  if (restartbutton) restartbutton->setActive(true);
  if (wreckdamage && smmg)
    wreckdamage->text =
        "Damage: " + NumberFormat::format(smmg->price * std::fmin(smmg->damage, 1.0f), "N0") + " $";
  if (bowthrusterpanel) bowthrusterpanel->setActive(false);
  if (enginepanel) enginepanel->setActive(false);
  if (rudderpanel) rudderpanel->setActive(false);
}

}  // namespace sh
