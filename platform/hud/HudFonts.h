#pragma once
// The HUD's fonts: DejaVu Sans, regular and bold, baked at a ladder of pixel
// sizes from the HUD's smallest text (12 px) up, so that text drawn at any
// size is scaled from a near size and stays crisp. The atlas holds every character our number
// formats and labels can write in any locale (kGlyphRanges). A font file that is missing or fails
// checkFont is not handed to the renderer: ImGui's built-in font stands in,
// with one log line. Needs a current ImGui context; bake before the renderer
// builds its atlas texture.
#include <string>
#include <vector>

#include <imgui.h>

namespace sh {

class HudFonts {
 public:
  static constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  // Pairs of first and last code point, closed by 0: Latin-1, the Arabic-Indic
  // and extended Arabic-Indic digits with the Arabic percent, decimal and
  // group signs, the thin space, the right single quotation mark (de_CH's
  // group separator), the narrow no-break space (fr_FR's), the per mille sign
  // and the minus sign U+2212 (sv_SE and others).
  static const ImWchar kGlyphRanges[];

  void load() { load(kRegular, kBold); }
  void load(const std::string& regular, const std::string& bold);
  // The baked font nearest above a pixel size (the largest when none is above).
  ImFont* pick(float pixels, bool bold) const;
  bool fallback() const { return fallback_; }
  // The font files' bytes, once the atlas has been built from them.
  void releaseInput() {
    regularBytes_ = {};
    boldBytes_ = {};
  }

 private:
  struct Baked {
    float size;
    ImFont* regular;
    ImFont* bold;
  };
  std::vector<Baked> baked_;
  // The checked font bytes, one copy shared by every baked size; the atlas
  // reads them when it builds, and releaseInput drops them after that.
  std::vector<unsigned char> regularBytes_, boldBytes_;
  bool fallback_ = false;
};

}  // namespace sh
