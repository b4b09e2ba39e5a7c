#pragma once
// The game manager: one component per scene that holds the references to the
// HUD, the panels, the menus and the player ship, and carries the handlers the
// HUD's controls call. Each group of operations below lives in its own source
// file (gamemanager-<group>.cpp) beside a focused unit that does the work.
#include <set>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/ui/Event.h"

namespace sh {

class ShipMMG;
class AppServicesSdk;
class Slider;
class Text;
class movesluis;
class Dropdown;
class touch;
class Button;
class Notice;

class gamemanager : public Component {
 public:
  // The player ship's node and its controller (looked up at start-up).
  Node* activeship = nullptr;
  ShipMMG* smmg = nullptr;

  Node* restartbutton = nullptr;  // what a wreck shows: the wreck notice
  Text* wreckdamage = nullptr;    // its damage line, in the read-out's money format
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
  // The gate buttons' panel (shown only near the lock) and the line under it
  // that says why an opening was refused ("close LOWER L first").
  Node* lockcontrols = nullptr;
  std::vector<Node*> lockkiosks;  // the gates' kiosks, lit up under the pointer
  Text* lockmessage = nullptr;
  float lockmessagetime = 0.0f;  // real seconds the message has left
  void updateLock();

  // --- Settings and the settings panel (gamemanager-settings.cpp; applying a
  // value: game/SettingsApply, the file: game/SettingsStore).
  int quality = 1;   // 0 LOW, 1 MEDIUM, 2 HIGH
  int sky = 1;       // the sky the next changesky applies: 1 DAY, 2 DUSK, 3 DAWN
  int pathpred = 0;  // 1 on
  int history = 0;   // 1 on
  int sound = 0;     // engine sound, 1 on
  int npc = 0;       // non-player ships, 1 shown
  // The persistent-data folder (with its trailing '/'; empty: nothing is read
  // or written) and, set at start, the settings file in it.
  std::string datafolder;
  std::string settingsfile;
  int tel = 0;      // frames counted by the slow-start check
  float dt = 0.0f;  // their summed (scaled) frame time

  Node* zee = nullptr;      // the sea: mesh renderer and planar reflection
  Node* dynamic = nullptr;  // the dynamic water effects, shown at MEDIUM and HIGH
  Node* terrain = nullptr;  // optional: every Terrain of the scene takes the distance
  // waternormal, watermedium, watertesselation: with the sea conditions above
  Node* mainlight = nullptr;  // the sun
  MaterialPtr day, dusk, dawn;
  Text* waterhqtext = nullptr;
  Text* skytext = nullptr;
  Text* pathpredictiontext = nullptr;
  Text* historytrailtext = nullptr;
  Text* enginesoundtext = nullptr;
  Text* npcshipstext = nullptr;
  Node* settingspanel = nullptr;
  Node* menu1 = nullptr;  // main page
  Node* menu2 = nullptr;  // restart page (the scenario group below)
  Node* graphicsmenu = nullptr;
  Node* soundmenu = nullptr;
  Node* shipmenu = nullptr;
  Node* quitconfirm = nullptr;  // the QUIT question, withdrawn whenever the panel closes
  Node* menuconfirm = nullptr;  // MAIN MENU's question during an exercise, likewise

  // Where a failed save is told ("Settings could not be saved: ..."), once
  // for each kind of failure in a run; absent, the log line alone tells it.
  Notice* notice = nullptr;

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
  Node* supply = nullptr;  // the six models under the player ship
  Node* cargo = nullptr;
  Node* battleship = nullptr;
  Node* bulker = nullptr;
  Node* ulcc = nullptr;
  Node* cruise = nullptr;
  Dropdown* ddship = nullptr;  // the restart page's ship-type and location lists
  Dropdown* ddloc = nullptr;
  Node* bow = nullptr;       // marks on the player ship, placed and scaled per type
  Node* thruster = nullptr;  // carries the thruster wash
  Node* stern = nullptr;
  Node* btbutton = nullptr;  // the bow-thruster button, for types with a thruster
  Node* singleproppanel = nullptr;
  Node* twinproppanel = nullptr;

  void restartknop();
  // Toggles menu1 and the restart page menu2 (whichever page shows, it is
  // the only one); opening the page shows the current field's tide and sea
  // state on its sliders. restartknop opens the panel on menu2.
  void restartpanel();
  void restartsluit();
  void restart();
  // Raised at the end of every restart: a new run begins (the replays
  // listen, to close the run before it and record the next).
  Event<> restarted;
  // Appends, depth first, every descendant of `parent` whose name contains
  // "Propeller" and which carries a mesh renderer; every child is searched.
  static void zoekpropellers(Node* parent, std::vector<Node*>& list);

  // A scenario in one call (the exercises): opens the settings panel, selects
  // the ship type and location options, sets the current and sea state, shows
  // or hides the traffic, and restarts. False (nothing changed) when a text is
  // not in the catalogue.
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
