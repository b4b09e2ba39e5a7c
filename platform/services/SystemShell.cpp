#include "platform/services/SystemShell.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/PlatformName.h"

namespace sh {

std::string SdlShell::platform() const {
  return platformName();
}

namespace {

// Whether a program of this name lies on the PATH.
bool onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string dirs = path;
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string file = dirs.substr(start, end - start) + "/" + name;
    if (end > start && access(file.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// SDL opens an address on Linux through xdg-open in a detached process and
// reports success whatever that process then finds, so a machine without a
// browser would answer RATE with nothing at all. Look first.
bool canOpenUrls() {
  if (std::string(SDL_GetPlatform()) != "Linux") return true;
  if (!onPath("xdg-open")) return false;
  // A desktop session answers through its own opener (any browser it knows).
  for (const char* v : {"BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"})
    if (const char* s = std::getenv(v); s && *s) return true;
  for (const char* browser : {"x-www-browser", "www-browser", "sensible-browser", "firefox",
                              "firefox-esr", "chromium", "google-chrome", "epiphany", "konqueror"})
    if (onPath(browser)) return true;
  return false;
}

}  // namespace

bool SdlShell::openUrl(const std::string& url) {
  if (!canOpenUrls()) {
    logLine("cannot open " + url + ": no web browser found");
    return false;
  }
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
