#pragma once
// The HUD's fonts: DejaVu Sans, regular and bold, baked at a ladder of pixel
// sizes so that text drawn at any size is scaled from a near size and stays
// crisp. Without the font files ImGui's built-in font stands in (one log line).
// Needs a current ImGui context; bake before the renderer builds its atlas texture.
#include <vector>

struct ImFont;

namespace sh {

class HudFonts {
 public:
  void load();
  // The baked font nearest above a pixel size (the largest when none is above).
  ImFont* pick(float pixels, bool bold) const;
  bool fallback() const { return fallback_; }

 private:
  struct Baked {
    float size;
    ImFont* regular;
    ImFont* bold;
  };
  std::vector<Baked> baked_;
  bool fallback_ = false;
};

}  // namespace sh
