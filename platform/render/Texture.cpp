#include "platform/render/Texture.h"

#include <stb/stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/render/ImageFile.h"

namespace sh {

namespace {
uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Texture::Texture(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = toByte(fill.r);
    pixels_[i + 1] = toByte(fill.g);
    pixels_[i + 2] = toByte(fill.b);
    pixels_[i + 3] = toByte(fill.a);
  }
}

std::shared_ptr<Texture> Texture::load(const std::string& path, int width, int height,
                                       std::string* why) {
  std::optional<DecodedImage> img = readImageFile(path, width, height, why);
  if (!img) return nullptr;
  auto tex = std::make_shared<Texture>();
  tex->width_ = img->width;
  tex->height_ = img->height;
  tex->pixels_ = std::move(img->rgba);
  return tex;
}

Color Texture::getPixel(int x, int y) const {
  if (width_ == 0 || height_ == 0) return Color(0, 0, 0, 1);
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::setPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = toByte(c.r);
  p[1] = toByte(c.g);
  p[2] = toByte(c.b);
  p[3] = toByte(c.a);
  ++version;
}

TexturePtr makeNoiseNormalMap(int size, int baseFrequency, int octaves, float strength, int seed) {
  std::vector<float> h(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float sum = 0.0f, amp = 1.0f;
      int f = baseFrequency;
      for (int o = 0; o < octaves; ++o, f *= 2, amp *= 0.5f) {
        const float fx = static_cast<float>(x) * f / size;
        const float fy = static_cast<float>(y) * f / size;
        // Wrapping at the octave's frequency keeps the tile seamless.
        const int wrap = std::min(f, 256);
        sum += amp * stb_perlin_noise3_seed(fx, fy, 0.37f * o, wrap, wrap, 0, seed + o);
      }
      h[static_cast<size_t>(y) * size + x] = sum;
    }
  float lo = h[0], hi = h[0];
  for (float v : h) lo = std::min(lo, v), hi = std::max(hi, v);
  const float span = std::max(hi - lo, 1e-6f);
  auto tex = std::make_shared<Texture>(size, size);
  auto at = [&](int x, int y) {
    return h[static_cast<size_t>((y + size) % size) * size + (x + size) % size];
  };
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = (at(x + 1, y) - at(x - 1, y)) * strength;
      const float dy = (at(x, y + 1) - at(x, y - 1)) * strength;
      const Vec3 n = glm::normalize(Vec3(-dx, -dy, 1.0f));
      // The height, 0..1 over the tile, rides in alpha (the sea's whitecaps).
      tex->setPixel(x, y, Color(0.5f * n + 0.5f, (at(x, y) - lo) / span));
    }
  return tex;
}

}  // namespace sh
