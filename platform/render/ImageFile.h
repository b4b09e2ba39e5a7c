#pragma once
// Reading a PNG whose size the caller knows: its chunk structure is walked
// first, then the header is read (stb's info call) and an
// image of any other size is refused before a single pixel is decoded, so a
// small file that declares a huge picture costs no memory. Every image the
// game reads comes through here.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sh {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows bottom up (row 0 is the file's last row)
};

// The largest file readImageFile reads for a w×h image: far more than a
// PNG of it can take, far less than a hostile one could make us hold.
size_t imageFileBound(int width, int height);

// The image in `bytes` when its header says exactly width × height (both at
// most 16384); otherwise nullopt with the reason in `why`.
std::optional<DecodedImage> decodeImage(std::span<const uint8_t> bytes, int width, int height,
                                        std::string* why);

// The same for the file at `path` (read up to imageFileBound bytes).
std::optional<DecodedImage> readImageFile(const std::string& path, int width, int height,
                                          std::string* why);

}  // namespace sh
