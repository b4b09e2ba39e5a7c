#include "platform/services/SystemShell.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/input/PlatformName.h"

namespace sh {

std::string SdlShell::platform() const {
  return platformName();
}

bool SdlShell::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  logLine("cannot open " + url + ": " + SDL_GetError());
  return false;
}

void SdlShell::quit() {
  // The window's frame loop ends on SDL_QUIT, as when the window is closed.
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

bool SdlShell::canQuit() const {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return true;
#endif
}

}  // namespace sh
