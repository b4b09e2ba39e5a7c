#pragma once
// The game manager: one component per scene that owns the rigs of references
// to the HUD, the panels, the menus and the player ship, and carries the
// handlers the HUD's controls call. Each group of operations below lives in
// its own source file (gamemanager-<group>.cpp) and hands a focused unit only
// the rig it works on; no unit includes this header.
#include <set>
#include <string>
#include <vector>

#include "game/LockGates.h"
#include "game/PanelsRig.h"
#include "game/SeaConditionsRig.h"
#include "game/SettingsPages.h"
#include "game/SettingsRig.h"
#include "game/ShipTypeRig.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/ui/Event.h"

namespace sh {

class AppServicesSdk;
class touch;
struct ShipType;

class gamemanager : public Component {
 public:
  // The scene references and values, grouped in rigs beside the units that
  // work on them; the scene builder fills them by their field names.
  ShipTypeRig ship;      // the player ship, the models, marks and helm panels
  SettingsRig settings;  // the six settings, what they act on, the settings file
  SettingsPages pages;   // the settings panel's pages and the restart page's lists
  SeaConditionsRig sea;  // the tide and sea-state sliders
  PanelsRig panels;      // the time panel and the panels' slides
  LockGates gates;       // the lock's gates, their buttons and kiosks

  // Start-up (gamemanager.cpp): the app-services check (game/AppServicesCheck),
  // then the player ship is looked up and its wreck listened to.
  AppServicesSdk* appServices = nullptr;  // absent: no check is made
  void start() override;

  // Wreck (gamemanager.cpp): the player ship announced its wreck: the restart
  // button shows, the helm panels hide.
  void wreckshown();

  // Sea conditions (gamemanager-seaconditions.cpp): the tide and the sea
  // state from the two sliders into the current field and the water materials.
  void changecurrent();
  void changeseastate();

  // Lock gates (gamemanager-lock.cpp): each handler toggles one gate under
  // the interlock (game/LockInterlock.h); the lower gates pair with each
  // other, and so do the upper ones. Start-up logs a gate missing from a
  // scene that has the others, and listens to the scene pick (platform/hud/touch):
  // a pick on a gate's control object toggles that gate.
  void opensluislo();
  void opensluisro();
  void opensluislb();
  void opensluisrb();
  void startLock();
  void pickedLockControl(const std::string& name);
  void updateLock();

  // --- Settings and the settings panel (gamemanager-settings.cpp; applying a
  // value: game/SettingsApply, the file: game/SettingsStore).
  void changewaterhq();
  void changesky();
  void changepathprediction();
  void changehistorytrail();
  void changesound();
  void changenpcships();
  void savesettings();
  void opensettings();
  void sluitsettings();
  void switchgraphics();
  void switchsound();
  void switchship();
  bool settingsOpen() const { return settingsOpen_; }
  // Quitting (the QUIT button or the window closed) saves the settings first.
  void onApplicationQuit() override;

  // --- Sliding panels and time acceleration (gamemanager-panels.cpp; units
  // game/PanelSlide and game/TimeControl).
  void openengine();
  void openrudder();
  void openbowthruster();
  void opentimepanel();
  void timeup();
  void timedown();
  void timepause();

  // Each frame: the panel slides, then the slow-start check.
  void update() override;

  // --- Scenario catalogue and restart (gamemanager-restart.cpp; the steps of
  // the restart: game/ScenarioRestart, the catalogue: game/ShipCatalogue).
  void restartknop();
  // Toggles menu1 and the restart page menu2 (whichever page shows, it is
  // the only one); opening the page shows the current field's tide and sea
  // state on its sliders. restartknop opens the panel on menu2.
  void restartpanel();
  void restartsluit();
  // The restart page's button: the ship type and location its lists show.
  void restart();
  // Raised at the end of every restart: a new run begins (the replays
  // listen, to close the run before it and record the next).
  Event<> restarted;
  // Appends, depth first, every descendant of `parent` whose name contains
  // "Propeller" and which carries a mesh renderer (scenario::findPropellers).
  static void zoekpropellers(Node* parent, std::vector<Node*>& list);

  // A scenario in one call (the exercises): opens the settings panel, shows
  // the ship type and location on the restart page's lists, sets the current
  // and sea state, shows or hides the traffic, and restarts with that type at
  // that place. False (nothing changed) when a text is not in the catalogue.
  struct Scenario {
    std::string shipType;  // an option text of the ship-type list
    std::string location;  // "Sea", "Port" or "Lock"
    float currentset = 0.0f;
    float seastateset = 3.0f;
    bool traffic = true;
  };
  bool startScenario(const Scenario& s);

 private:
  void changefoamcaster();
  // The restart's steps for a ship type (null: the type is kept) at a
  // location (a text outside the catalogue: the ship stays where she is).
  void restartWith(const ShipType* type, const std::string& location);
  void lockRefused(const char* partnerName);
  touch* pick_ = nullptr;             // the scene pick, for the kiosk under the pointer
  void showSettingsPage(Node* page);  // hides every other page of the panel
  void switchPage(Node* page);
  void showRestartPage();
  void startSettings();
  void startPanels();
  void slowStartCheck();
  void slidePanels();
  void showPause();
  bool settingsOpen_ = false;
  float settingsTimeScale_ = 0.0f;  // the scale in force when the panel opened
  std::set<int> saveFailuresTold_;  // errno values already told by `notice`
};

}  // namespace sh
