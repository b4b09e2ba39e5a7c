// The lock handlers of the game manager.
#include <string>

#include "game/LockInterlock.h"
#include "game/gamemanager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/hud/touch.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Widget.h"
#include "world/movesluis.h"

namespace sh {

namespace {
// How long a refusal stays on screen, real seconds.
constexpr float kLockMessageTime = 4.0f;
// The lock panel shows while the player ship is this near a gate, metres.
constexpr float kLockPanelRange = 450.0f;
}  // namespace

// A refused opening names the gate that holds it: the other gate of the pair.
void gamemanager::lockRefused(const char* partnerName) {
  if (!lockmessage) return;
  lockmessage->text = std::string("close ") + partnerName + " first";
  lockmessage->node().setActive(true);
  lockmessagetime = kLockMessageTime;
}

void gamemanager::opensluislo() {
  if (!toggleGate(sluislo, sluisro, movesluis::kLowerClosed, movesluis::kLowerOpen))
    lockRefused("LOWER R");
}
void gamemanager::opensluisro() {
  if (!toggleGate(sluisro, sluislo, movesluis::kLowerClosed, movesluis::kLowerOpen))
    lockRefused("LOWER L");
}
void gamemanager::opensluislb() {
  if (!toggleGate(sluislb, sluisrb, movesluis::kUpperClosed, movesluis::kUpperOpen))
    lockRefused("UPPER R");
}
void gamemanager::opensluisrb() {
  if (!toggleGate(sluisrb, sluislb, movesluis::kUpperClosed, movesluis::kUpperOpen))
    lockRefused("UPPER L");
}

// Each frame: the gate buttons only where there is a lock to work (the
// player ship near one of its gates), and a refusal's message until it has
// been read.
void gamemanager::updateLock() {
  if (lockcontrols && activeship) {
    bool near = false;
    for (const movesluis* g : {sluislo, sluisro, sluislb, sluisrb})
      if (g) {
        const Vec3 d = g->node().position() - activeship->position();
        near |= d.x * d.x + d.z * d.z < kLockPanelRange * kLockPanelRange;
      }
    if (lockcontrols->activeSelf() != near) lockcontrols->setActive(near);
  }
  // The kiosk under the pointer lights up: it takes a click.
  const Node* hovered = pick_ ? pick_->hovered() : nullptr;
  for (Node* k : lockkiosks)
    if (auto* r = k ? k->getComponent<MeshRenderer>() : nullptr; r && r->material) {
      const Color lit = k == hovered ? Color(1.6f, 1.6f, 1.3f, 1.0f) : Color(1.0f);
      if (r->material->color != lit) r->material->color = lit;
    }
  if (lockmessagetime > 0.0f) {
    lockmessagetime -= scene().time().unscaledDeltaTime();
    if (lockmessagetime <= 0.0f && lockmessage) lockmessage->node().setActive(false);
  }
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
  pick_ = scene().findFirst<touch>(true);
  if (pick_) pick_->picked.addListener([this](Node& n) { pickedLockControl(n.name()); });
  const movesluis* gates[] = {sluislo, sluisro, sluislb, sluisrb};
  const char* names[] = {"sluislo", "sluisro", "sluislb", "sluisrb"};
  int present = 0;
  for (const movesluis* g : gates) present += g != nullptr;
  if (present == 0 || present == 4) return;
  for (int i = 0; i < 4; ++i)
    if (!gates[i]) logLine(std::string("gamemanager: lock gate ") + names[i] + " missing, skipped");
}

}  // namespace sh
