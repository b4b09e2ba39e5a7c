#include "game/KeyboardHelm.h"

#include "camera/cameramode.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "ship/ShipMMG.h"

namespace sh {

void KeyboardHelm::update() {
  const Input& in = scene().input();
  if (cameras && in.keyDown(keys::letter('c'))) cameras->changecameramode();
  if (!ship || !ship->isActiveAndEnabled()) return;
  ShipMMG& s = *ship;
  if (in.keyDown(keys::kLeft)) s.rudderbuttonport();
  if (in.keyDown(keys::kRight)) s.rudderbuttonsb();
  if (in.keyDown(keys::kSpace)) s.rudderbuttoncenter();

  const bool twin = s.twinScrew();
  if (in.keyDown(keys::kUp)) {
    if (twin) {
      s.rpmbbbuttonup();
      s.rpmbsbuttonup();
    } else {
      s.rpmsinglebuttonup();
    }
  }
  if (in.keyDown(keys::kDown)) {
    if (twin) {
      s.rpmbbbuttondown();
      s.rpmbsbuttondown();
    } else {
      s.rpmsinglebuttondown();
    }
  }
  if (in.keyDown(keys::letter('x'))) {
    if (twin) {
      s.rmpbbcenter();
      s.rmpsbcenter();
    } else {
      s.rpmcenter();
    }
  }

  if (thrusterControls && !thrusterControls->activeInHierarchy()) return;
  if (in.keyDown(keys::letter('q'))) s.btbuttonport();
  if (in.keyDown(keys::letter('e'))) s.btbuttonsb();
  if (in.keyDown(keys::letter('w'))) s.btbuttoncenter();
}

}  // namespace sh
