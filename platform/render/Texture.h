#pragma once
// An RGBA8 texture with its pixels kept on the CPU, so that game code can
// read one pixel (the current map) and the renderer can upload it lazily.
// Row 0 is the bottom row, as texture coordinates count (v = 0 at the bottom).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace sh {

class Texture {
 public:
  Texture() = default;
  Texture(int width, int height, Color fill = Color(0, 0, 0, 1));

  // Loads a PNG/JPG/... of exactly width × height (platform/render/ImageFile:
  // the header is checked before decoding); null, with the reason in `why`,
  // when the file cannot be read or is of another size.
  static std::shared_ptr<Texture> load(const std::string& path, int width, int height,
                                       std::string* why = nullptr);

  int width() const { return width_; }
  int height() const { return height_; }
  // The pixel at (x, y), coordinates clamped to the texture; black when empty.
  Color getPixel(int x, int y) const;
  void setPixel(int x, int y, const Color& c);
  const std::vector<uint8_t>& rgba() const { return pixels_; }

  // Sampling: repeat (sea normal maps) or clamp to the edge.
  bool repeat = true;
  bool mipmaps = true;
  // Bumped by setPixel; the renderer re-uploads when it differs from its copy.
  int version = 0;

  struct Gpu {
    unsigned id = 0;
    int uploadedVersion = -1;
    int context = 0;  // the renderer's context generation the id belongs to
  };
  mutable Gpu gpu;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

using TexturePtr = std::shared_ptr<Texture>;

// A tileable normal map (tangent space, +z out of the surface in the blue
// channel) from fractal Perlin noise with `octaves` octaves starting at
// `baseFrequency` cells across the tile (a power of two so that it tiles).
// Alpha holds the noise height scaled to 0..1.
TexturePtr makeNoiseNormalMap(int size, int baseFrequency, int octaves, float strength, int seed);

}  // namespace sh
