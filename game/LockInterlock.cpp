#include "game/LockInterlock.h"

#include "platform/render/Sprite.h"
#include "world/movesluis.h"

namespace sh {

bool showsRed(const movesluis& gate) {
  if (!gate.licht) return false;
  const Color d = gate.licht->color - gate.red;
  return glm::dot(d, d) < 9.9999994e-11f;
}

bool toggleGate(movesluis* gate, const movesluis* partner, float closed, float open) {
  if (!gate || gate->t > 0.9f) return true;
  gate->setEnabled(true);
  gate->t = 1.0f;
  if (gate->target != closed) {
    gate->target = closed;
  } else if (!partner || showsRed(*partner)) {
    gate->target = open;
  } else {
    return false;
  }
  if (gate->licht) gate->licht->color = gate->orange;
  return true;
}

}  // namespace sh
