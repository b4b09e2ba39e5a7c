// Hostile font files never reach the text renderer, and the atlas holds every
// character the number formats write in the locales we know of.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/hud/FontCheck.h"
#include "platform/hud/HudFonts.h"
#include "platform/text/NumberFormat.h"

namespace sh {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

Bytes readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

uint32_t be32(const Bytes& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
void put32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}
// The directory record of a table, or 0.
size_t record(const Bytes& b, const char* tag) {
  const int tables = b[4] << 8 | b[5];
  for (int i = 0; i < tables; ++i)
    if (std::equal(tag, tag + 4, b.begin() + 12 + 16 * i)) return 12 + 16 * i;
  return 0;
}

class FontFilesTest : public ::testing::Test {
 protected:
  Bytes real;
  fs::path dir;
  void SetUp() override {
    real = readAll(HudFonts::kRegular);
    if (real.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    dir = fs::temp_directory_path() / ("sh-fonts-" + std::to_string(getpid()));
    fs::create_directories(dir);
    ImGui::CreateContext();
  }
  void TearDown() override {
    if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
    fs::remove_all(dir);
  }
  std::string file(const std::string& name, const Bytes& b) {
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return p.string();
  }
};

TEST_F(FontFilesTest, TheInstalledFontPasses) {
  std::string why;
  EXPECT_TRUE(checkFont(real.data(), real.size(), &why)) << why;
  HudFonts fonts;
  fonts.load();
  EXPECT_FALSE(fonts.fallback());
  EXPECT_TRUE(ImGui::GetIO().Fonts->Build());
}

struct Corrupt {
  const char* name;
  Bytes (*make)(const Bytes& real);
  const char* why;
};

Bytes randomBytes(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes b(n);
  for (auto& c : b) c = static_cast<unsigned char>(rng());
  return b;
}

const Corrupt kCorrupt[] = {
    {"empty", [](const Bytes&) { return Bytes(); }, "shorter than a font header"},
    {"twelve bytes", [](const Bytes& r) { return Bytes(r.begin(), r.begin() + 12); },
     "table directory past the end"},
    {"random", [](const Bytes&) { return randomBytes(4096, 7); }, "not a TrueType font"},
    {"random after a true header",
     [](const Bytes& r) {
       Bytes b = randomBytes(4096, 11);
       std::copy(r.begin(), r.begin() + 6, b.begin());
       return b;
     },
     ""},
    {"cut in half", [](const Bytes& r) { return Bytes(r.begin(), r.begin() + r.size() / 2); },
     "past the end"},
    {"glyf offset past the end",
     [](const Bytes& r) {
       Bytes b = r;
       put32(b, record(b, "glyf") + 8, static_cast<uint32_t>(b.size()) - 16);
       return b;
     },
     "a table lies past the end"},
    {"glyf length past the end",
     [](const Bytes& r) {
       Bytes b = r;
       put32(b, record(b, "glyf") + 12, 0x7fffffffu);
       return b;
     },
     "a table lies past the end"},
    {"loca entry past glyf",
     [](const Bytes& r) {
       Bytes b = r;
       const uint32_t loca = be32(b, record(b, "loca") + 8);
       const bool longLoca = b[be32(b, record(b, "head") + 8) + 51] == 1;
       if (longLoca)
         put32(b, loca + 4 * 5, 0xfffffff0u);
       else
         b[loca + 2 * 5] = b[loca + 2 * 5 + 1] = 0xff;
       return b;
     },
     ""},
    {"ascender on the descender",
     [](const Bytes& r) {
       Bytes b = r;
       const uint32_t hhea = be32(b, record(b, "hhea") + 8);
       b[hhea + 4] = b[hhea + 6];
       b[hhea + 5] = b[hhea + 7];
       return b;
     },
     "ascender not above descender"},
    {"no cmap",
     [](const Bytes& r) {
       Bytes b = r;
       b[record(b, "cmap")] = 'x';
       return b;
     },
     "no cmap table"},
    {"cmap subtable past its end",
     [](const Bytes& r) {
       Bytes b = r;
       const uint32_t cmap = be32(b, record(b, "cmap") + 8);
       put32(b, cmap + 4 + 4, 0x00fffff0u);
       return b;
     },
     "cmap subtable past its end"},
    {"cmap names a glyph that is not there",
     [](const Bytes& r) {
       Bytes b = r;
       const uint32_t cmap = be32(b, record(b, "cmap") + 8);
       const int subtables = b[cmap + 2] << 8 | b[cmap + 3];
       for (int i = 0; i < subtables; ++i) {
         const uint32_t sub = cmap + be32(b, cmap + 4 + 8 * i + 4);
         if ((b[sub] << 8 | b[sub + 1]) != 4) continue;
         const size_t segs = (b[sub + 6] << 8 | b[sub + 7]) / 2;
         const size_t delta = sub + 14 + 2 * segs + 2 + 2 * segs;  // the first segment's
         b[delta] = 0x7f;
       }
       return b;
     },
     "cmap names a glyph that is not there"},
    // Sound in every structure, but its one character map maps nothing: a
    // HUD drawn with it would be boxes.
    {"no glyphs for the HUD's characters",
     [](const Bytes& r) {
       Bytes b = r;
       const size_t rec = record(b, "cmap");
       const uint32_t at = be32(b, rec + 8);
       const Bytes cmap = {0,    0,    0, 1,  0,    3,    0, 1,
                           0,    0,    0, 12,                    // one record: (3, 1) at 12
                           0,    4,    0, 24, 0,    0,           // format 4, 24 bytes
                           0,    2,    0, 2,  0,    0,    0, 0,  // one segment
                           0xff, 0xff, 0, 0,  0xff, 0xff,        // end, pad, start
                           0,    1,    0, 0};                    // the end segment's delta
       std::copy(cmap.begin(), cmap.end(), b.begin() + at);
       put32(b, rec + 12, static_cast<uint32_t>(cmap.size()));
       return b;
     },
     "has no glyph for U+0020"},
};

// Each corrupt file: refused by the check, and the HUD falls back to the
// built-in font with one log line and still builds its atlas.
TEST_F(FontFilesTest, CorruptFilesFallBackToTheBuiltInFont) {
  for (const Corrupt& c : kCorrupt) {
    const Bytes bytes = c.make(real);
    std::string why;
    EXPECT_FALSE(checkFont(bytes.data(), bytes.size(), &why)) << c.name;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
    const std::string path = file("bad.ttf", bytes);
    ImGui::DestroyContext();
    ImGui::CreateContext();
    LogCapture log;
    HudFonts fonts;
    fonts.load(path, path);
    EXPECT_TRUE(fonts.fallback()) << c.name;
    ASSERT_EQ(log.lines().size(), 1u) << c.name;
    EXPECT_NE(log.lines()[0].find("using the built-in font"), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(ImGui::GetIO().Fonts->Build()) << c.name;
  }
}

TEST_F(FontFilesTest, AMissingFileFallsBackWithOneLine) {
  LogCapture log;
  HudFonts fonts;
  fonts.load((dir / "nosuch.ttf").string(), (dir / "nosuch.ttf").string());
  EXPECT_TRUE(fonts.fallback());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("not found, using the built-in font"), std::string::npos);
}

// Every character of every number pattern, for awkward values, in each
// locale: the atlas has a glyph for it (no "?" on screen), and a number that
// rounds to zero shows no minus.
TEST_F(FontFilesTest, TheAtlasHoldsEveryCharacterOfEveryLocalesNumbers) {
  HudFonts fonts;
  fonts.load();
  ASSERT_TRUE(ImGui::GetIO().Fonts->Build());
  const ImFont* font = fonts.pick(20.0f, false);
  const ImFont* bold = fonts.pick(20.0f, true);
  const char* locales[] = {"en_US",
                           "de_DE",
                           "fr_FR",
                           "sv_SE",
                           "de_CH",
                           "ar_EG",
                           "hi_IN",
                           "fa_IR",
                           "hi_IN@numbers=deva",
                           "bn_BD",
                           "th_TH@numbers=thai"};
  const char* patterns[] = {"0", "0.0", "000.0", "0%", "N0", "0°", ""};
  const float values[] = {-1234567.5f, -10.0f, -1.6f, -0.04f, 0.0f, 0.5f, 12.25f, 3330000.0f};
  for (const char* loc : locales) {
    NumberFormat::setLocale(loc);
    for (const char* pattern : patterns)
      for (float v : values) {
        const std::string text = NumberFormat::format(v, pattern);
        ASSERT_FALSE(text.empty()) << loc << " " << pattern << " " << v;
        const char* s = text.c_str();
        while (*s) {
          unsigned int c = 0;
          s += ImTextCharFromUtf8(&c, s, nullptr);
          EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
              << loc << " \"" << pattern << "\" " << v << " -> \"" << text << "\" lacks U+"
              << std::hex << c;
          EXPECT_NE(bold->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << std::hex << c;
        }
      }
    const std::string zero = NumberFormat::format(-0.04f, "0.0");
    EXPECT_EQ(zero, NumberFormat::format(0.0f, "0.0")) << loc << ": " << zero;
    EXPECT_EQ(NumberFormat::format(-0.0f, ""), NumberFormat::format(0.0f, "")) << loc;
  }
  NumberFormat::setLocale("en_US");
}

}  // namespace
}  // namespace sh
