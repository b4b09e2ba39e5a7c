#pragma once
// The game manager: one component per scene that holds the references to the
// HUD, the panels, the menus and the player ship, and carries the handlers the
// HUD's controls call. Each group of operations below lives in its own source
// file (gamemanager-<group>.cpp) beside a focused unit that does the work.
#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace sh {

class ShipMMG;
class AppServicesSdk;
class Slider;
class Text;

class gamemanager : public Component {
 public:
  // The player ship's node and its controller (looked up at start-up).
  Node* activeship = nullptr;
  ShipMMG* smmg = nullptr;

  Node* restartbutton = nullptr;
  Node* enginepanel = nullptr;
  Node* rudderpanel = nullptr;
  Node* bowthrusterpanel = nullptr;

  // Start-up (gamemanager.cpp): the app-services check (game/AppServicesCheck),
  // then the player ship is looked up and its wreck listened to.
  AppServicesSdk* appServices = nullptr;  // absent: no check is made
  void start() override;

  // Wreck (gamemanager.cpp): the player ship announced its wreck: the restart
  // button shows, the helm panels hide.
  void wreckshown();

  // Sea conditions (gamemanager-seaconditions.cpp): the tide and the sea
  // state from two sliders into the current field and the water materials.
  Slider* current = nullptr;  // the tide: negative flood, positive ebb
  Slider* seastate = nullptr;
  Text* currenttext = nullptr;                             // "Flood / 1.0 kts", "Ebb / 0.0 kts"
  Text* seastatetext = nullptr;                            // the sea state as a plain number
  MaterialPtr waternormal, watermedium, watertesselation;  // all three take the sea state

  void changecurrent();
  void changeseastate();
};

}  // namespace sh
