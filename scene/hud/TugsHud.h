#pragma once
// The harbour tugs as scene content: two tug boats (out of service until a
// scenario offers them), each with its towline, working for the player ship,
// and the TUGS panel with its tab at the right edge of the HUD.
#include <array>

#include "game/TugCatalogue.h"
#include "platform/core/Scene.h"

namespace sh {

class Button;
class HarbourTug;
class HudOrientation;
class TugPanel;
class gamemanager;
struct PlayerShipRig;

struct TugsRig {
  std::array<HarbourTug*, kMaxTugs> tugs{};
  TugPanel* panel = nullptr;
  Node* panelNode = nullptr;  // "tugpanel"
  Button* tab = nullptr;      // "opentugs"
};

// Builds the boats and the panel; the tugs follow each restart's scenario
// (the game manager's restarted event) and start with `shipOption` at `location`.
TugsRig buildTugs(Scene& scene, Node* hud, PlayerShipRig& player, gamemanager& gm,
                  std::string_view shipOption, std::string_view location, HudOrientation& o);

// The TUGS and LINES tabs and panels in the orientation's places: at the
// right edge at mid-height on a large screen; on a phone the tabs small in
// the top right corner under the read-out, the panels across the middle.
void placeMooringHud(HudOrientation& o, Button* tab, Node* panel, int row);

}  // namespace sh
