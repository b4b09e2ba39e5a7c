#pragma once
// The help pages as scene content: a card on its own canvas over the game
// and its menus (under the consent form), with the controls for the device
// in use, pictures of the helm panels with what their parts mean, and the
// time panel, the camera views and the lock. Opened by HELP on the settings'
// main page, the H and F1 keys and the HUD's small ? button.
#include "platform/core/Scene.h"

namespace sh {

class Button;
class HelpPages;
struct GameScene;

struct HelpRig {
  HelpPages* help = nullptr;
  Button* hudButton = nullptr;  // "?" on the HUD, beside SETTINGS
  Button* close = nullptr;
  Button* voyage = nullptr;  // FIRST VOYAGE on the first page (scene/hud/FirstVoyageUi binds it)
};

// `g`'s settings panel, HUD and keys must exist; the help pauses the game
// while it shows.
HelpRig buildHelp(Scene& scene, GameScene& g);

}  // namespace sh
