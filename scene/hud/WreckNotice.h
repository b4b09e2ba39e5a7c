#pragma once
// The wreck notice: a card at the bottom of the screen, under the read-out
// (which keeps showing the sinking hull's speed), that says what happened and
// what it cost in the read-out's money format, with RESTART (the restart
// page of the settings panel) and MAIN MENU (the start menu, with the ship
// afloat again at the same place). Its backdrop takes every touch and key
// but Esc, which opens the settings over it. The game manager shows it on a
// wreck (its `restartbutton`) and fills `wreckdamage`.
#include "platform/core/Scene.h"

namespace sh {

class Button;
class Text;
class gamemanager;

struct WreckNotice {
  Node* notice = nullptr;  // the backdrop with the card: shown by a wreck
  Text* damage = nullptr;
  Button* restart = nullptr;  // "restartbutton"
  Button* mainmenu = nullptr;
};

WreckNotice buildWreckNotice(Scene& scene, gamemanager& gm);
// RESTART is bound with the restart page (scene/hud/RestartPage), MAIN MENU by
// scene/hud/MainMenuReturn.

}  // namespace sh
