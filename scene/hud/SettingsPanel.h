#pragma once
// The settings panel as scene content, on its own canvas above the HUD: a
// dimmed backdrop over the whole screen (it keeps taps from the game) and a
// card with the main page `menu1` (GRAPHICS, SOUND, SHIP, HELP, RESTART,
// EXERCISES, MAIN MENU and QUIT),
// the sub-pages `graphicsmenu` (quality, sky), `soundmenu` (engine sound) and
// `shipmenu` (path prediction, history trail, non-player ships), each with a
// BACK button, the restart page `menu2` (empty here: the restart fills it,
// with a BACK button calling restartpanel), a CLOSE button under every page
// and the QUIT confirmation. A SETTINGS button at the HUD's top right opens it.
// The card's rows are laid out by scene/hud/SettingsGrid: thumb-sized on a phone,
// two columns there when it is held sideways.
#include "platform/core/Scene.h"

namespace sh {

class gamemanager;
class Button;
class HudOrientation;

struct SettingsPanelRig {
  Node* canvas = nullptr;            // "SettingsCanvas"
  Node* card = nullptr;              // the panel's visible card; pages are its children
  HudOrientation* layout = nullptr;  // the card's places in each shape (scene/hud/SettingsGrid)
  Button* open = nullptr;            // "opensettings" on the HUD
  Button* close = nullptr;
  Button* quit = nullptr;  // shows the confirmation
  Node* quitconfirm = nullptr;
  Button* quitYes = nullptr;
  Button* quitNo = nullptr;
  Button *waterhq = nullptr, *skyButton = nullptr, *pathprediction = nullptr,
         *historytrail = nullptr, *enginesound = nullptr, *npcships = nullptr;
  Button *graphics = nullptr, *sound = nullptr, *ship = nullptr, *restart = nullptr;
  Button* exercises = nullptr;  // bound by the exercises (scene/hud/ExerciseUi)
  Button* help = nullptr;       // bound by the help (scene/hud/HelpUi)
  // MAIN MENU (bound by scene/hud/MainMenuReturn) and its question, asked only
  // while an exercise runs.
  Button* mainmenu = nullptr;
  Node* menuconfirm = nullptr;
  Button* menuYes = nullptr;
};

// Builds the panel (hidden), points the game manager's page and label fields
// at it and binds every button to its handler. QUIT asks first; its yes asks
// the scene to quit (the settings are saved on the way out).
SettingsPanelRig buildSettingsPanel(Scene& scene, Node* hud, gamemanager& gm);

}  // namespace sh
