#include "platform/core/Assets.h"

#include <SDL.h>

#include <fstream>

namespace sh {

namespace {
bool readable(const std::string& path) {
  return std::ifstream(path, std::ios::binary).good();
}
}  // namespace

std::string sourceAssetFolder() {
  return SH_SOURCE_ASSETS;
}

std::string findAsset(std::string_view name) {
  if (char* base = SDL_GetBasePath()) {
    const std::string beside = std::string(base) + "assets/" + std::string(name);
    SDL_free(base);
    if (readable(beside)) return beside;
  }
  const std::string source = sourceAssetFolder() + "/" + std::string(name);
  return readable(source) ? source : std::string();
}

}  // namespace sh
