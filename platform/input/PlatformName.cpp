#include "platform/input/PlatformName.h"

#include <SDL.h>

namespace sh {

const char* platformName() {
  return SDL_GetPlatform();
}

}  // namespace sh
