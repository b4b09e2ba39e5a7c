#include "game/KeyboardHelm.h"

#include "camera/cameramode.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "ship/ShipMMG.h"

namespace sh {

void KeyboardHelm::update() {
  const Input& in = scene().input();
  // Each press counts, however many fall into one frame: four quick taps of
  // Up are four telegraph steps.
  auto each = [&in](int key, auto&& fn) {
    for (int n = in.keyPresses(key); n > 0; --n) fn();
  };
  if (cameras) each(keys::letter('c'), [this] { cameras->changecameramode(); });
  if (!ship || !ship->isActiveAndEnabled()) return;
  ShipMMG& s = *ship;
  each(keys::kLeft, [&s] { s.rudderbuttonport(); });
  each(keys::kRight, [&s] { s.rudderbuttonsb(); });
  each(keys::kSpace, [&s] { s.rudderbuttoncenter(); });

  const bool twin = s.twinScrew();
  each(keys::kUp, [&s, twin] {
    if (twin) {
      s.rpmbbbuttonup();
      s.rpmbsbuttonup();
    } else {
      s.rpmsinglebuttonup();
    }
  });
  each(keys::kDown, [&s, twin] {
    if (twin) {
      s.rpmbbbuttondown();
      s.rpmbsbuttondown();
    } else {
      s.rpmsinglebuttondown();
    }
  });
  each(keys::letter('x'), [&s, twin] {
    if (twin) {
      s.rmpbbcenter();
      s.rmpsbcenter();
    } else {
      s.rpmcenter();
    }
  });

  if (thrusterControls && !thrusterControls->activeInHierarchy()) return;
  each(keys::letter('q'), [&s] { s.btbuttonport(); });
  each(keys::letter('e'), [&s] { s.btbuttonsb(); });
  each(keys::letter('w'), [&s] { s.btbuttoncenter(); });
}

}  // namespace sh
