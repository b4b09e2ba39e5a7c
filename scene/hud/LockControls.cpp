#include "scene/hud/LockControls.h"

#include <functional>

#include "game/gamemanager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Widget.h"
#include "scene/LockLocation.h"
#include "scene/hud/HudWidgets.h"
#include "world/movesluis.h"

namespace sh {

namespace {

// A button face in the gate light's colour, dimmed to keep the caption readable.
Color faceFor(const movesluis* gate) {
  if (!gate || !gate->licht) return kHudButton;
  const Color c = gate->licht->color;
  return Color(0.55f * Vec3(c) + 0.1f, 0.92f);
}

}  // namespace

Node* buildLockControls(Scene& scene, Node* hud, gamemanager& gm, const LockLocation& lock) {
  Node* p = panel(scene, hud, "lockcontrols", {1.0f, 0.5f}, {-20.0f, 20.0f}, {210.0f, 150.0f});
  label(scene, p, "lockcontrolstitle", "LOCK GATES", {0.0f, 118.0f}, {210.0f, 28.0f}, 21.0f);
  struct Item {
    const char* name;
    const char* caption;
    Vec2 pos;
    int gate;
    void (gamemanager::*toggle)();
  };
  const Item items[] = {
      {"sluislbbutton", "UPPER L", {8.0f, 62.0f}, 2, &gamemanager::opensluislb},
      {"sluisrbbutton", "UPPER R", {110.0f, 62.0f}, 3, &gamemanager::opensluisrb},
      {"sluislobutton", "LOWER L", {8.0f, 6.0f}, 0, &gamemanager::opensluislo},
      {"sluisrobutton", "LOWER R", {110.0f, 6.0f}, 1, &gamemanager::opensluisro},
  };
  for (const Item& it : items) {
    Button* b = button(scene, p, it.name, it.caption, it.pos, {92.0f, 46.0f}, 18.0f);
    movesluis* gate = lock.gates[static_cast<size_t>(it.gate)];
    b->color = faceFor(gate);
    auto toggle = it.toggle;
    b->onClick.addListener([&gm, toggle, b, gate] {
      (gm.*toggle)();
      b->color = faceFor(gate);
    });
    if (gate) gate->arrived.addListener([b, gate] { b->color = faceFor(gate); });
  }
  // The refusal line under the buttons (the game manager fills it).
  Text* why = label(scene, p, "lockmessage", "", {-40.0f, -34.0f}, {290.0f, 30.0f}, 17.0f);
  why->node().setActive(false);
  gm.gates.lockcontrols = p;
  gm.gates.lockkiosks.assign(lock.controls.begin(), lock.controls.end());
  gm.gates.lockmessage = why;
  return p;
}

}  // namespace sh
