// The HUD's baked fonts: the signs numbers need are in every size, drawn as
// strokes dark enough to read in small text.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>

#include "platform/hud/HudFonts.h"

namespace sh {
namespace {

class HudFontsTest : public ::testing::Test {
 protected:
  void SetUp() override { ImGui::CreateContext(); }
  void TearDown() override { ImGui::DestroyContext(); }
};

// The brightest texel of a glyph in the atlas, 0..255.
int strongest(const ImFontGlyph& g, const unsigned char* px, int w, int h) {
  const int x0 = static_cast<int>(g.U0 * w), x1 = static_cast<int>(g.U1 * w);
  const int y0 = static_cast<int>(g.V0 * h), y1 = static_cast<int>(g.V1 * h);
  int best = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) best = std::max(best, static_cast<int>(px[y * w + x]));
  return best;
}

TEST_F(HudFontsTest, EverySizeDrawsTheSignsOfNumbersSolidly) {
  HudFonts fonts;
  fonts.load();
  if (fonts.fallback()) GTEST_SKIP() << "DejaVu Sans is not installed";
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* px = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsAlpha8(&px, &w, &h);
  for (float size : {12.0f, 13.0f, 14.0f, 16.0f, 20.0f}) {
    ImFont* f = fonts.pick(size, false);
    ASSERT_NE(f, nullptr);
    EXPECT_LE(f->FontSize, size * 1.25f) << size;  // small text is not shrunk from a big size
    for (ImWchar c : {ImWchar('-'), ImWchar('.'), ImWchar('%'), ImWchar(0xB0)}) {
      const ImFontGlyph* g = f->FindGlyphNoFallback(c);
      ASSERT_NE(g, nullptr) << "U+" << std::hex << c << " at " << size;
      EXPECT_GE(strongest(*g, px, w, h), 160) << "U+" << std::hex << c << " at " << size;
    }
  }
}

}  // namespace
}  // namespace sh
