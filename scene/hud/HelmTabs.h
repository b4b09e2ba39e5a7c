#pragma once
// The sliding helm panels as scene content. Each of the engine, rudder,
// bow-thruster and time panels hangs by its top edge in a dock, an empty
// layout rect that the HUD orientation places per orientation; the game
// manager slides the panel's vertical anchored position inside the dock
// (the top edge at 350 / 300 / 300 / 200 above the dock when open, 350 / 350
// / 350 / 200 below it when closed, out of sight under the screen's edge).
// The four tab buttons stand in a row along the bottom edge, under the open
// panels, so a closed panel can always be brought back. The time panel
// carries timedown, timepause, timeup and the factor label.
#include "platform/core/Scene.h"

namespace sh {

class Button;
class Text;
class gamemanager;
class HudOrientation;
struct PlayerShipRig;

struct HelmTabsRig {
  Node* engineDock = nullptr;
  Node* rudderDock = nullptr;
  Node* bowthrusterDock = nullptr;
  Node* timeDock = nullptr;
  Node* timepanel = nullptr;
  Button* engineTab = nullptr;
  Button* rudderTab = nullptr;
  Button* bowthrusterTab = nullptr;  // the rig's btbutton, hidden for types without a thruster
  Button* timeTab = nullptr;
  Button* timeUp = nullptr;
  Button* timeDown = nullptr;
  Button* timePause = nullptr;
  Text* timetext = nullptr;
};

// Moves the rig's panels into their docks (open: they start where they
// stood), builds the time panel (closed) and the tabs, adds the docks and
// tabs to the orientation's places and binds the buttons to `gm`.
HelmTabsRig buildHelmTabs(Scene& scene, Node* hud, PlayerShipRig& rig, gamemanager& gm,
                          HudOrientation& orientation);

}  // namespace sh
