#pragma once
// The depth of water under a ship, read from the generated depth map
// assets/depthmap-cm.png (tools/depthmap, from world/Bathymetry.h): a 16-bit
// grey PNG of kSize×kSize samples over the square ±kHalf in scene X and Z,
// each sample the depth in centimetres of scene metres (the "cm" of the
// name). File rows run north (top) to south. Outside the square the water is
// open sea, kOpenSea deep. Lookups interpolate bilinearly between the water
// samples (land, 0, is left out, so a quay's foot is as deep as its basin).
//
// A missing or bad map costs one log line and gives no map: the ships then
// sail in deep water, the model as it was.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace sh {

class DepthMap {
 public:
  static constexpr int kSize = 2048;
  static constexpr float kHalf = 2000.0f;
  static constexpr float kOpenSea = 25.0f;
  static constexpr float kMetresPerUnit = 0.01f;

  // Reads a depth map; null (and one log line naming the path) when the file
  // is missing, not a PNG, not 16-bit grey or not kSize square.
  static std::shared_ptr<const DepthMap> load(const std::string& path);
  // The game's map (assets/depthmap-cm.png), read once; null when bad.
  static std::shared_ptr<const DepthMap> game();
  // Water of one depth everywhere (the sea trials' shallow water).
  static std::shared_ptr<const DepthMap> uniform(float depth);
  // A map from a grid as depthGrid() makes it (row 0 south).
  static std::shared_ptr<const DepthMap> fromGrid(std::vector<uint16_t> grid);

  // Depth at scene (X, Z), metres; 0 on land.
  float depthAt(float X, float Z) const;
  float depthAt(const Vec3& scene) const { return depthAt(scene.x, scene.z); }
  // The nearest sample's depth, metres (no blend; for searches).
  float sampleAt(float X, float Z) const;

 private:
  std::vector<uint16_t> cm_;  // row 0 south
  float uniform_ = -1.0f;     // ≥ 0: the same depth everywhere
};

// Writes a 16-bit grey PNG (rows as given, top first); false when the file
// cannot be written. stb writes 8-bit PNGs only, so the file is put together
// here from stb's zlib compressor and the PNG chunk rules.
bool writeGrey16Png(const std::string& path, int width, int height,
                    const std::vector<uint16_t>& topRowFirst);

}  // namespace sh
