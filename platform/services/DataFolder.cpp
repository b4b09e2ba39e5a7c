#include "platform/services/DataFolder.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace sh {

std::string preferencesFolder() {
  // SDL_GetPrefPath needs no SDL_Init and creates the folder.
  char* p = SDL_GetPrefPath("Shiphandler", "Shiphandler");
  if (!p) {
    logLine(std::string("no persistent-data folder: ") + SDL_GetError());
    return {};
  }
  std::string folder(p);
  SDL_free(p);
  return folder;
}

}  // namespace sh
