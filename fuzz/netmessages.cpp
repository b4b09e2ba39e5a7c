// The shared session's message and keyframe readers on any bytes: whatever a reader
// accepts must write back to bytes that read as the same message, and stay
// within its size bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/NetKeyframe.h"
#include "game/NetMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  if (const auto m = sh::net::decodeClient(bytes)) {
    const auto again = sh::net::decodeClient(sh::net::encode(*m));
    if (!again || !(*again == *m)) std::abort();
  }
  if (const auto m = sh::net::decodeServer(bytes)) {
    const auto out = sh::net::encode(*m);
    if (out.size() > sh::net::kMaxServerMessageBytes) std::abort();
    const auto again = sh::net::decodeServer(out);
    if (!again || !(*again == *m)) std::abort();
  }
  if (const auto k = sh::net::decodeKeyframe(bytes)) {
    const auto again = sh::net::decodeKeyframe(sh::net::encodeKeyframe(*k));
    if (!again || !(*again == *k)) std::abort();
  }
  return 0;
}
