// The settings reader on any bytes: the MS-NRBF decoder and the savesettings
// checks over it. A message that reads must encode back to a message that
// reads as the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/SettingsCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto s = sh::decodeSettings(std::span<const uint8_t>(data, size));
  if (s) {
    const auto again = sh::decodeSettings(sh::encodeSettings(*s));
    if (!again || again->quality != s->quality || again->pathpred != s->pathpred ||
        again->history != s->history || again->sound != s->sound || again->npc != s->npc ||
        again->sky != s->sky)
      std::abort();
  }
  return 0;
}
