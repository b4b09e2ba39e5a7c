#include "game/KeyboardGame.h"

#include "game/HelpPages.h"
#include "game/gamemanager.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"

namespace sh {

void KeyboardGame::update() {
  if (!gm) return;
  const Input& in = scene().input();
  if (help && help->shown()) {
    if (in.keyDown(keys::kEscape) || in.keyDown(keys::kBack)) help->close();
    return;
  }
  if (help && (in.keyDown(keys::letter('h')) || in.keyDown(keys::kF1))) {
    help->open();
    return;
  }
  if (in.keyDown(keys::kEscape) || in.keyDown(keys::kBack)) {
    if (gm->settingsOpen())
      gm->sluitsettings();
    else
      gm->opensettings();
    return;
  }
  if (gm->settingsOpen()) return;
  // Every press counts, however many fall into one frame.
  for (int n = in.keyPresses(keys::letter('p')); n > 0; --n) gm->timepause();
  for (int key : {int('+'), int('='), keys::kKeypadPlus})
    for (int n = in.keyPresses(key); n > 0; --n) gm->timeup();
  for (int key : {int('-'), keys::kKeypadMinus})
    for (int n = in.keyPresses(key); n > 0; --n) gm->timedown();
}

}  // namespace sh
