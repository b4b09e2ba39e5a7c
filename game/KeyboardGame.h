#pragma once
// Desktop keys for the game manager; each calls the handler of the control
// it stands for, so a key can do no more than a tap can.
//   Escape, back key   open the settings panel (pausing); again: close it
//   P                  pause / resume (timepause)
//   + or =, keypad +   time faster (timeup)
//   -, keypad -        time slower (timedown)
//   H, F1              the help (Esc closes it)
// While the settings panel is open only Escape and the back key act.
#include "platform/core/Component.h"

namespace sh {

class gamemanager;
class HelpPages;

class KeyboardGame : public Component {
 public:
  gamemanager* gm = nullptr;
  HelpPages* help = nullptr;  // H and F1 open it; Esc closes it first

  void update() override;
};

}  // namespace sh
