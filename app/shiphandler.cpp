// The game: a 1280×720 resizable window on the open sea with the player ship,
// its helm HUD and the orbit camera. Escape or closing the window quits.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/core/Scene.h"
#include "platform/hud/GameFrame.h"
#include "platform/window/GameWindow.h"
#include "scene/GameScene.h"

using namespace sh;

int main() {
  GameWindow window;
  WindowOptions options;
  options.width = 1280;
  options.height = 720;
  options.title = "Shiphandler";
  options.vsync = true;
  // SDL falls back to an invisible off-screen surface when there is no
  // display; a game nobody can see is no game.
  const bool opened = window.open(options);
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!opened || (driver && std::strcmp(driver, "offscreen") == 0)) {
    std::fprintf(stderr,
                 "shiphandler: cannot open a window with OpenGL ES 3.0 (is there a display?)\n");
    return 1;
  }
  Scene scene;
  GameScene game = buildGameScene(scene);
  GameFrame frame(window, scene);

  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>(static_cast<double>(now - last) / freq);
    last = now;
    running = frame.frame(dt);
  }
  return 0;
}
