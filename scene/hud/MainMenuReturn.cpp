#include "scene/hud/MainMenuReturn.h"

#include "game/ExerciseMenu.h"
#include "game/ExerciseRunner.h"
#include "game/gamemanager.h"
#include "game/opstart.h"
#include "scene/GameScene.h"
#include "ship/ShipMMG.h"

namespace sh {

void bindMainMenu(GameScene& g) {
  gamemanager* gm = g.gm;
  opstart* start = g.startmenu.menu;
  ExerciseRunner* runner = g.exercises.runner;
  ExerciseMenu* exercises = g.exercises.menu;
  auto toMenu = [gm, start, runner, exercises] {
    if (runner && runner->running()) {
      runner->abort();
      if (exercises && exercises->leave) exercises->leave();
    }
    if (gm->ship.smmg && !gm->ship.smmg->enabled())
      gm->restart();  // closes the panel too
    else
      gm->sluitsettings();
    start->backtomenu();
  };
  if (Button* b = g.settings.mainmenu) {
    Node* ask = g.settings.menuconfirm;
    b->onClick.addListener([runner, ask, toMenu] {
      if (runner && runner->running() && ask)
        ask->setActive(true);
      else
        toMenu();
    });
  }
  if (Button* b = g.settings.menuYes) b->onClick.addListener(toMenu);
  if (Button* b = g.wreck.mainmenu) b->onClick.addListener(toMenu);
}

}  // namespace sh
