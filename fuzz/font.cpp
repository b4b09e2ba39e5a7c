// The HUD's font check against arbitrary bytes: whatever it accepts, the text
// renderer (stb_truetype, compiled in here with the sanitizers) must read
// without a fault: every glyph the HUD's atlas wants is looked up, measured,
// and drawn into a bitmap, as the atlas build does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "platform/hud/FontCheck.h"

namespace {

// The HUD atlas's characters (platform/hud/HudFonts.cpp).
const unsigned kRanges[][2] = {{0x0020, 0x00FF}, {0x0660, 0x066C}, {0x06F0, 0x06F9},
                               {0x2009, 0x2009}, {0x2019, 0x2019}, {0x202F, 0x2030},
                               {0x2212, 0x2212}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string why;
  if (!sh::checkFont(data, size, &why)) return 0;
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, data, 0)) __builtin_trap();  // the check promised it would
  const float scale = stbtt_ScaleForPixelHeight(&info, 20.0f);
  int ascent, descent, gap;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  std::vector<unsigned char> bitmap(64 * 64);
  for (const auto& r : kRanges)
    for (unsigned c = r[0]; c <= r[1]; ++c) {
      const int g = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
      int advance, bearing, x0, y0, x1, y1;
      stbtt_GetGlyphHMetrics(&info, g, &advance, &bearing);
      stbtt_GetGlyphBitmapBox(&info, g, scale, scale, &x0, &y0, &x1, &y1);
      const int w = x1 - x0, h = y1 - y0;
      if (w > 0 && h > 0 && w <= 64 && h <= 64)
        stbtt_MakeGlyphBitmap(&info, bitmap.data(), w, h, 64, scale, scale, g);
    }
  return 0;
}
