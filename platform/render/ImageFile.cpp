#include "platform/render/ImageFile.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/core/AtomicFile.h"

namespace sh {
namespace {
constexpr int kLargestSide = 16384;

uint32_t be32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The game's images are PNGs: the signature, then chunks that each lie
// inside the file, the header first, an end chunk last. Everything else is
// refused before stb_image sees it, which keeps its other decoders (and its
// copy into a picture buffer not yet made, for an empty first data chunk)
// away from hostile bytes.
const char* pngFault(std::span<const uint8_t> b) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (b.size() < 8 || !std::equal(kSignature, kSignature + 8, b.begin())) return "is not a PNG";
  size_t at = 8;
  bool first = true;
  while (true) {
    if (b.size() - at < 12) return "is a PNG cut short";
    const uint32_t length = be32(&b[at]);
    const uint8_t* type = &b[at + 4];
    if (length > b.size() - at - 12) return "is a PNG with a chunk past its end";
    const bool header = std::equal(type, type + 4, "IHDR");
    if (first != header || (header && length != 13)) return "is a PNG without its header first";
    if (std::equal(type, type + 4, "IDAT") && length == 0)
      return "is a PNG with an empty data chunk";
    at += 12 + length;
    first = false;
    if (std::equal(type, type + 4, "IEND")) return nullptr;
  }
}
}  // namespace

size_t imageFileBound(int width, int height) {
  // An uncompressed RGBA picture with a little room for its chunks.
  return static_cast<size_t>(std::max(width, 1)) * static_cast<size_t>(std::max(height, 1)) * 4 +
         (1u << 20);
}

std::optional<DecodedImage> decodeImage(std::span<const uint8_t> bytes, int width, int height,
                                        std::string* why) {
  auto refuse = [&](std::string reason) -> std::optional<DecodedImage> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
    return refuse("asked for an impossible size");
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    return refuse("is too large a file");
  if (const char* fault = pngFault(bytes)) return refuse(fault);
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels))
    return refuse("is not an image");
  if (w != width || h != height)
    return refuse("is " + std::to_string(w) + "x" + std::to_string(h) + ", not " +
                  std::to_string(width) + "x" + std::to_string(height));
  int dw = 0, dh = 0;
  unsigned char* data = stbi_load_from_memory(bytes.data(), length, &dw, &dh, &channels, 4);
  if (!data) return refuse("cannot be decoded");
  // The header promised this size; a decoder that disagrees is not trusted.
  if (dw != width || dh != height) {
    stbi_image_free(data);
    return refuse("decodes to another size than its header says");
  }
  DecodedImage img;
  img.width = width;
  img.height = height;
  img.rgba.resize(static_cast<size_t>(width) * height * 4);
  // File rows go top down; ours bottom up.
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::memcpy(&img.rgba[static_cast<size_t>(height - 1 - y) * row], data + y * row, row);
  stbi_image_free(data);
  return img;
}

std::optional<DecodedImage> readImageFile(const std::string& path, int width, int height,
                                          std::string* why) {
  std::string bytes;
  switch (readFileBounded(path, imageFileBound(width, height), bytes)) {
    case ReadResult::ok:
      break;
    case ReadResult::missing:
      if (why) *why = "is missing";
      return std::nullopt;
    case ReadResult::tooLarge:
      if (why) *why = "is too large a file for its size";
      return std::nullopt;
    case ReadResult::failed:
      if (why) *why = "cannot be read";
      return std::nullopt;
  }
  return decodeImage(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), width,
      height, why);
}

}  // namespace sh
