// The replay reader on any bytes: the header, the hashes, the keyframes and
// the order stream. A file that reads must encode back to the same bytes and
// its orders must decode.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "game/ReplayFile.h"

namespace {

void check(std::span<const uint8_t> in) {
  const uint8_t* data = in.data();
  const size_t size = in.size();
  const sh::ReplayRead r = sh::decodeReplay(in);
  if (r.ok) {
    const std::vector<uint8_t> again = sh::encodeReplay(r.file);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    std::vector<sh::ReplayOrder> orders;
    if (!sh::decodeOrders(r.file.orders, orders)) std::abort();
  } else if (r.error.empty()) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> in(data, size);
  check(in);
  // The same bytes with a checksum that holds, so that the fuzzer reaches
  // the reader behind the checksum too.
  std::vector<uint8_t> sealed(data, data + size);
  const uint64_t h = sh::fnv1a(sealed);
  for (int i = 0; i < 8; ++i) sealed.push_back(static_cast<uint8_t>(h >> (8 * i)));
  check(sealed);
  std::vector<sh::ReplayOrder> orders;
  sh::decodeOrders(in, orders);
  return 0;
}
