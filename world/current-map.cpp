// Reading the current map from a PNG.
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "world/current.h"

namespace sh {

TexturePtr current::loadMap(const std::string& path) {
  TexturePtr map = Texture::load(path);
  if (!map) {
    logLine("current map " + path + " unreadable: no tidal stream");
    return nullptr;
  }
  if (map->width() != kMapSize || map->height() != kMapSize) {
    logLine("current map " + path + " is " + std::to_string(map->width()) + "x" +
            std::to_string(map->height()) + ", not 1024x1024: no tidal stream");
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
