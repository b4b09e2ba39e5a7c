#pragma once
// "lockcontrols": a HUD panel with one button per lock gate, laid out as the
// gates lie seen from a ship entering (upper pair on top, left on the left),
// each bound to the game manager's toggle of its gate. A button's face takes
// its gate light's colour whenever a toggle or a finished motion changes it.
// It sits at the right edge, midway up, clear of the helm panels.
#include "platform/core/Scene.h"

namespace sh {

class gamemanager;
struct LockLocation;

Node* buildLockControls(Scene& scene, Node* hud, gamemanager& gm, const LockLocation& lock);

}  // namespace sh
