// The image reader's header path on any bytes: the header is read first and
// anything but the size asked for is refused before decoding; whatever comes
// back is exactly that size. stb_image is compiled in here, so the decoder
// runs under the sanitizers too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "platform/render/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string why;
  // A small size the seeds have, and the current map's.
  for (int side : {16, 1024}) {
    const auto img = sh::decodeImage(std::span<const uint8_t>(data, size), side, side, &why);
    if (img && (img->width != side || img->height != side ||
                img->rgba.size() != static_cast<size_t>(side) * side * 4))
      std::abort();
    if (!img && why.empty()) std::abort();
  }
  return 0;
}
