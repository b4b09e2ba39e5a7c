#pragma once
// The game manager: one component per scene that holds the references to the
// HUD, the panels, the menus and the player ship, and carries the handlers the
// HUD's controls call. Each group of operations below lives in its own source
// file (gamemanager-<group>.cpp) beside a focused unit that does the work.
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace sh {

class ShipMMG;
class AppServicesSdk;
class Slider;
class Text;
class movesluis;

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

  // Lock gates (gamemanager-lock.cpp): each handler toggles one gate under
  // the interlock (game/LockInterlock.h); the lower gates pair with each
  // other, and so do the upper ones. Start-up logs a gate missing from a
  // scene that has the others, and listens to the scene pick (world/touch):
  // a pick on a gate's control object toggles that gate.
  movesluis* sluislo = nullptr;  // lower-left, "linksonder"
  movesluis* sluisro = nullptr;  // lower-right, "rechtsonder"
  movesluis* sluislb = nullptr;  // upper-left, "linksboven"
  movesluis* sluisrb = nullptr;  // upper-right, "rechtsboven"
  void opensluislo();
  void opensluisro();
  void opensluislb();
  void opensluisrb();
  void startLock();
  void pickedLockControl(const std::string& name);
};

}  // namespace sh
