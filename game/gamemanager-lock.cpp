// The lock handlers of the game manager.
#include <string>

#include "game/LockInterlock.h"
#include "game/gamemanager.h"
#include "platform/core/Log.h"
#include "world/movesluis.h"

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

// A scene without a lock sets none of the four; one that misses only some
// says so once, and the others keep working.
void gamemanager::checkLockGates() const {
  const movesluis* gates[] = {sluislo, sluisro, sluislb, sluisrb};
  const char* names[] = {"sluislo", "sluisro", "sluislb", "sluisrb"};
  int present = 0;
  for (const movesluis* g : gates) present += g != nullptr;
  if (present == 0 || present == 4) return;
  for (int i = 0; i < 4; ++i)
    if (!gates[i]) logLine(std::string("gamemanager: lock gate ") + names[i] + " missing, skipped");
}

}  // namespace sh
