// The game: a 1280×720 resizable window on the open sea with the player ship,
// its helm HUD and the orbit camera, opening on the start menu. Its
// preferences live in the persistent-data folder. Escape or closing the
// window quits.
#include <memory>

#include "platform/hud/GameFrame.h"
#include "platform/services/DataFolder.h"
#include "platform/window/GameWindow.h"
#include "scene/GameScene.h"

using namespace sh;

int main() {
  WindowOptions options;
  options.width = 1280;
  options.height = 720;
  options.title = "Shiphandler";
  options.vsync = true;
  return runInWindow(options, "shiphandler", "", [](Scene& scene) {
    GameSceneOptions game;
    game.startMenu = true;
    game.dataFolder = persistentDataFolder();
    return std::make_shared<GameScene>(buildGameScene(scene, game));
  });
}
