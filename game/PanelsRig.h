#pragma once
// The time panel, the slide state of the four sliding panels (game/PanelSlide;
// the helm panels themselves are the ship-type rig's) and the time read-out
// and pause controls (game/TimeControl).
namespace sh {

class Node;
class Text;
class Button;

struct PanelsRig {
  Node* timepanel = nullptr;
  float enginepaneltarget = 0.0f, rudderpaneltarget = 0.0f, bowthrusterpaneltarget = 0.0f,
        timepaneltarget = 0.0f;  // vertical anchored positions the panels slide to
  float tenginepanel = 0.0f, trudderpanel = 0.0f, tbowthrusterpanel = 0.0f,
        ttimepanel = 0.0f;  // remaining slide time, seconds
  float ot = 0.0f;          // the time scale saved by the last pause
  Text* timetext = nullptr;
  // While the game is paused (time scale 0 outside the settings panel) the
  // pause button reads RESUME and the PAUSED mark shows.
  Button* pausebutton = nullptr;
  Node* pausedmark = nullptr;
};

}  // namespace sh
