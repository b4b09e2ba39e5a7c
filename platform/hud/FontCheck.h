#pragma once
// A TrueType file checked before the HUD's text renderer sees it. The
// renderer (stb_truetype inside ImGui) trusts every offset in the file, so a
// short, corrupt or hostile file would make it read past the end or recurse
// without bound. The check walks every structure the renderer reads: the
// table directory, the head, maxp, hhea and hmtx records, every loca entry,
// every glyph's outline or component list (components must not loop), and
// the character-map subtables; then it asks stb_truetype itself, and finally
// requires a glyph for every character the HUD cannot do without.
#include <cstddef>
#include <string>

namespace sh {

// Inclusive ranges, ended by a 0: the printable ASCII characters (every label
// and button) and the signs of the read-out and the sliders' numbers (the
// degree sign, the minus sign).
inline constexpr unsigned kFontRequiredCharacters[] = {0x0020, 0x007E, 0x00B0, 0x00B0,
                                                       0x2212, 0x2212, 0};

// True when the bytes are a single TrueType font the renderer may read;
// otherwise false, with the first fault found in `why`.
bool checkFont(const unsigned char* data, size_t size, std::string* why);

}  // namespace sh
