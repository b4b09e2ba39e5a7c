// The lock handlers of the game manager.
#include <string>

#include "game/LockInterlock.h"
#include "game/gamemanager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "world/movesluis.h"
#include "world/touch.h"

namespace sh {

void gamemanager::opensluislo() {
  toggleGate(sluislo, sluisro, movesluis::kLowerClosed, movesluis::kLowerOpen);
}
void gamemanager::opensluisro() {
  toggleGate(sluisro, sluislo, movesluis::kLowerClosed, movesluis::kLowerOpen);
}
void gamemanager::opensluislb() {
  toggleGate(sluislb, sluisrb, movesluis::kUpperClosed, movesluis::kUpperOpen);
}
void gamemanager::opensluisrb() {
  toggleGate(sluisrb, sluislb, movesluis::kUpperClosed, movesluis::kUpperOpen);
}

void gamemanager::pickedLockControl(const std::string& name) {
  if (name == "linksonder") opensluislo();
  if (name == "rechtsonder") opensluisro();
  if (name == "linksboven") opensluislb();
  if (name == "rechtsboven") opensluisrb();
}

// A scene without a lock sets none of the four; one that misses only some
// says so, a line for each gate missing, and the others keep working.
void gamemanager::startLock() {
  if (touch* pick = scene().findFirst<touch>(true))
    pick->picked.addListener([this](Node& n) { pickedLockControl(n.name()); });
  const movesluis* gates[] = {sluislo, sluisro, sluislb, sluisrb};
  const char* names[] = {"sluislo", "sluisro", "sluislb", "sluisrb"};
  int present = 0;
  for (const movesluis* g : gates) present += g != nullptr;
  if (present == 0 || present == 4) return;
  for (int i = 0; i < 4; ++i)
    if (!gates[i]) logLine(std::string("gamemanager: lock gate ") + names[i] + " missing, skipped");
}

}  // namespace sh
