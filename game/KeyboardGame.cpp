#include "game/KeyboardGame.h"

#include "game/gamemanager.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"

namespace sh {

void KeyboardGame::update() {
  if (!gm) return;
  const Input& in = scene().input();
  if (in.keyDown(keys::kEscape) || in.keyDown(keys::kBack)) {
    if (gm->settingsOpen())
      gm->sluitsettings();
    else
      gm->opensettings();
    return;
  }
  if (gm->settingsOpen()) return;
  if (in.keyDown(keys::letter('p'))) gm->timepause();
  if (in.keyDown('+') || in.keyDown('=') || in.keyDown(keys::kKeypadPlus)) gm->timeup();
  if (in.keyDown('-') || in.keyDown(keys::kKeypadMinus)) gm->timedown();
}

}  // namespace sh
