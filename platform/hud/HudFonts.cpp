#include "platform/hud/HudFonts.h"

#include <imgui.h>

#include <cstdio>

#include "platform/core/Log.h"

namespace sh {
namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Down to 9 px: small text on a phone held upright is drawn from a near size,
// not shrunk from a larger one, which would thin the minus sign to nothing.
constexpr float kSizes[] = {9, 10, 11, 13, 15, 17, 20, 24, 28, 34, 42, 52};

bool readable(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

}  // namespace

void HudFonts::load() {
  ImGuiIO& io = ImGui::GetIO();
  baked_.clear();
  if (!readable(kRegular)) {
    logLine("hud: DejaVu Sans not found, using the built-in font");
    fallback_ = true;
    ImFont* f = io.Fonts->AddFontDefault();
    baked_.push_back({13.0f, f, f});
    return;
  }
  const bool haveBold = readable(kBold);
  for (float s : kSizes) {
    ImFontConfig cfg;
    cfg.OversampleH = 2;
    cfg.OversampleV = 1;
    // Unhinted outlines spread a one-pixel stroke over two rows at small
    // sizes (a minus sign at 9 px peaks at 43 % coverage); brightening the
    // small sizes keeps such strokes readable.
    cfg.RasterizerMultiply = s <= 13.0f ? 1.6f : 1.0f;
    ImFont* r = io.Fonts->AddFontFromFileTTF(kRegular, s, &cfg);
    ImFont* b = haveBold ? io.Fonts->AddFontFromFileTTF(kBold, s, &cfg) : r;
    baked_.push_back({s, r, b});
  }
}

ImFont* HudFonts::pick(float pixels, bool bold) const {
  if (baked_.empty()) return nullptr;
  for (const Baked& b : baked_)
    if (b.size >= pixels * 0.96f) return bold ? b.bold : b.regular;
  return bold ? baked_.back().bold : baked_.back().regular;
}

}  // namespace sh
