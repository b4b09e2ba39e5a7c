// Reading the current map from a PNG.
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "world/current.h"

namespace sh {

TexturePtr current::loadMap(const std::string& path) {
  std::string why;
  TexturePtr map = Texture::load(path, kMapSize, kMapSize, &why);
  if (!map) {
    logLine("current map " + path + " " + why + ": no tidal stream");
    return nullptr;
  }
  map->repeat = false;  // outside the square, the edge pixels
  map->mipmaps = false;
  return map;
}

TexturePtr current::loadGameMap() {
  const std::string path = findAsset("currentmap.png");
  if (path.empty()) {
    logLine("current map assets/currentmap.png not found: no tidal stream");
    return nullptr;
  }
  return loadMap(path);
}

}  // namespace sh
