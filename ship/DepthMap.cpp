#include "ship/DepthMap.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

// stb's zlib compressor (in Debian's libstb, not declared by its header).
extern "C" unsigned char* stbi_zlib_compress(unsigned char* data, int data_len, int* out_len,
                                             int quality);

namespace sh {
namespace {

std::shared_ptr<const DepthMap> refuse(const std::string& path, const std::string& why) {
  logLine("depth map " + path + " " + why + ": deep water everywhere");
  return nullptr;
}

uint32_t crc32(const unsigned char* p, size_t n, uint32_t crc = 0xffffffffu) {
  for (size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return crc;
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

void chunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, size_t n) {
  put32(out, static_cast<uint32_t>(n));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + n);
  put32(out, crc32(out.data() + start, n + 4) ^ 0xffffffffu);
}

}  // namespace

std::shared_ptr<const DepthMap> DepthMap::load(const std::string& path) {
  int w = 0, h = 0, n = 0;
  // The header first: a file of the wrong size is refused before decoding.
  if (!stbi_info(path.c_str(), &w, &h, &n)) return refuse(path, "unreadable");
  if (w != kSize || h != kSize)
    return refuse(path, "is " + std::to_string(w) + "x" + std::to_string(h) + ", not " +
                            std::to_string(kSize) + "x" + std::to_string(kSize));
  if (n != 1 || !stbi_is_16_bit(path.c_str())) return refuse(path, "is not 16-bit grey");
  // stb's flip is one flag for every loader; the texture loader sets it for
  // its own loads, and this one for its own: file rows as they are.
  stbi_set_flip_vertically_on_load(0);
  stbi_us* px = stbi_load_16(path.c_str(), &w, &h, &n, 1);
  if (!px) return refuse(path, "unreadable");
  auto map = std::make_shared<DepthMap>();
  map->cm_.resize(static_cast<size_t>(kSize) * kSize);
  for (int row = 0; row < kSize; ++row)
    std::copy(px + static_cast<size_t>(kSize - 1 - row) * kSize,
              px + static_cast<size_t>(kSize - row) * kSize,
              map->cm_.begin() + static_cast<std::ptrdiff_t>(row) * kSize);
  stbi_image_free(px);
  return map;
}

std::shared_ptr<const DepthMap> DepthMap::game() {
  static const std::shared_ptr<const DepthMap> map = [] {
    const std::string path = findAsset("depthmap-cm.png");
    if (path.empty()) {
      logLine("depth map assets/depthmap-cm.png not found: deep water everywhere");
      return std::shared_ptr<const DepthMap>();
    }
    return load(path);
  }();
  return map;
}

std::shared_ptr<const DepthMap> DepthMap::uniform(float depth) {
  auto map = std::make_shared<DepthMap>();
  map->uniform_ = std::max(0.0f, depth);
  return map;
}

std::shared_ptr<const DepthMap> DepthMap::fromGrid(std::vector<uint16_t> grid) {
  if (grid.size() != static_cast<size_t>(kSize) * kSize) return nullptr;
  auto map = std::make_shared<DepthMap>();
  map->cm_ = std::move(grid);
  return map;
}

float DepthMap::depthAt(float X, float Z) const {
  if (uniform_ >= 0.0f) return uniform_;
  if (cm_.empty()) return kOpenSea;
  const float scale = (kSize - 1) / (2.0f * kHalf);
  const float fx = (X + kHalf) * scale, fz = (Z + kHalf) * scale;
  if (!(fx >= 0.0f && fz >= 0.0f && fx <= kSize - 1 && fz <= kSize - 1)) return kOpenSea;
  const int x0 = std::min(static_cast<int>(fx), kSize - 2);
  const int z0 = std::min(static_cast<int>(fz), kSize - 2);
  const float tx = fx - x0, tz = fz - z0;
  const uint16_t* p = &cm_[static_cast<size_t>(z0) * kSize + x0];
  // Land (0) takes no part in the blend, so that the water keeps its depth
  // right up to a quay or a lock wall instead of shoaling across the last
  // sample; only where all four samples are land is it dry.
  const uint16_t s[4] = {p[0], p[1], p[kSize], p[kSize + 1]};
  const float w[4] = {(1.0f - tx) * (1.0f - tz), tx * (1.0f - tz), (1.0f - tx) * tz, tx * tz};
  float sum = 0.0f, weight = 0.0f;
  for (int i = 0; i < 4; ++i)
    if (s[i] != 0) {
      sum += w[i] * s[i];
      weight += w[i];
    }
  return weight > 0.0f ? sum / weight * kMetresPerUnit : 0.0f;
}

float DepthMap::sampleAt(float X, float Z) const {
  if (uniform_ >= 0.0f) return uniform_;
  if (cm_.empty()) return kOpenSea;
  const float scale = (kSize - 1) / (2.0f * kHalf);
  const float fx = (X + kHalf) * scale + 0.5f, fz = (Z + kHalf) * scale + 0.5f;
  if (!(fx >= 0.0f && fz >= 0.0f && fx < kSize && fz < kSize)) return kOpenSea;
  return cm_[static_cast<size_t>(fz) * kSize + static_cast<size_t>(fx)] * kMetresPerUnit;
}

bool writeGrey16Png(const std::string& path, int width, int height,
                    const std::vector<uint16_t>& rows) {
  if (width <= 0 || height <= 0 || rows.size() != static_cast<size_t>(width) * height) return false;
  // Filter type 0 on every row; samples big-endian.
  std::vector<unsigned char> raw;
  raw.reserve(static_cast<size_t>(height) * (2 * width + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < width; ++x) {
      const uint16_t v = rows[static_cast<size_t>(y) * width + x];
      raw.push_back(static_cast<unsigned char>(v >> 8));
      raw.push_back(static_cast<unsigned char>(v & 0xff));
    }
  }
  int zlen = 0;
  unsigned char* z = stbi_zlib_compress(raw.data(), static_cast<int>(raw.size()), &zlen, 8);
  if (!z) return false;
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> ihdr;
  put32(ihdr, static_cast<uint32_t>(width));
  put32(ihdr, static_cast<uint32_t>(height));
  ihdr.insert(ihdr.end(), {16, 0, 0, 0, 0});  // 16-bit grey, deflate, no interlace
  chunk(png, "IHDR", ihdr.data(), ihdr.size());
  chunk(png, "IDAT", z, static_cast<size_t>(zlen));
  std::free(z);
  chunk(png, "IEND", nullptr, 0);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace sh
