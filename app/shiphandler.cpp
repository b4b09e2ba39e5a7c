// The game: a 1280×720 resizable window on the open sea with the player ship,
// its helm HUD and the orbit camera. Escape or closing the window quits.
#include <memory>

#include "platform/hud/GameFrame.h"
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
    return std::make_shared<GameScene>(buildGameScene(scene));
  });
}
