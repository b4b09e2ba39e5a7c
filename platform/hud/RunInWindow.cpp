// The desktop's frame loop: frames run back to back (the swap waits for
// vsync) until the window is closed. The browser build has its own in
// platform/web, driven by the page's animation frames.
#include <cstdio>
#include <cstring>

#include "platform/hud/GameFrame.h"
#include "platform/window/GameWindow.h"

namespace sh {

int runInWindow(const WindowOptions& options, const char* program, const char* hint,
                const std::function<std::shared_ptr<void>(Scene&)>& build) {
  GameWindow window;
  const bool opened = window.open(options);
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!opened || (driver && std::strcmp(driver, "offscreen") == 0)) {
    std::fprintf(stderr, "%s: cannot open a window with OpenGL ES 3.0 (is there a display?)%s\n",
                 program, hint);
    return 1;
  }
  Scene scene;
  const std::shared_ptr<void> content = build(scene);
  GameFrame frame(window, scene);
  frame.escapeQuits = options.escapeQuits;
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>(static_cast<double>(now - last) / freq);
    last = now;
    running = frame.frame(dt);
  }
  scene.runApplicationQuit();
  return 0;  // frame, then content, then the scene go out of scope in that order
}

}  // namespace sh
