#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "platform/text/ShownNumber.h"
#include "support/CaseName.h"

namespace sh {
namespace {

struct FormatCase {
  double value;
  const char* pattern;
  const char* enUS;
  const char* deDE;
};

// Failure messages and the test list show the case as text.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.value << " as \"" << c.pattern << "\": \"" << c.enUS << "\" (en_US), \"" << c.deDE
      << "\" (de_DE)";
}

class NumberPatterns : public ::testing::TestWithParam<FormatCase> {
 protected:
  void TearDown() override { NumberFormat::setLocale("en_US"); }
};

TEST_P(NumberPatterns, FormatInBothLocales) {
  const FormatCase c = GetParam();
  NumberFormat::setLocale("en_US");
  EXPECT_EQ(NumberFormat::format(static_cast<float>(c.value), c.pattern), c.enUS);
  NumberFormat::setLocale("de_DE");
  EXPECT_EQ(NumberFormat::format(static_cast<float>(c.value), c.pattern), c.deDE);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, NumberPatterns,
    ::testing::Values(
        FormatCase{0.0, "0", "0", "0"}, FormatCase{2.5, "0", "3", "3"},
        FormatCase{-2.5, "0", "-3", "-3"}, FormatCase{37.5, "0", "38", "38"},
        FormatCase{12345.4, "0", "12345", "12345"}, FormatCase{4.0, "0.0", "4.0", "4,0"},
        FormatCase{0.25, "0.0", "0.3", "0,3"}, FormatCase{0.35, "0.0", "0.4", "0,4"},
        FormatCase{-1.25, "0.0", "-1.3", "-1,3"}, FormatCase{1234.56, "0.0", "1234.6", "1234,6"},
        FormatCase{90.0, "000.0", "090.0", "090,0"}, FormatCase{5.25, "000.0", "005.3", "005,3"},
        FormatCase{354.27, "000.0", "354.3", "354,3"}, FormatCase{1.0, "0%", "100%", "100%"},
        FormatCase{0.335, "0%", "34%", "34%"}, FormatCase{-0.5, "0%", "-50%", "-50%"},
        FormatCase{3330000.0, "N0", "3,330,000", "3.330.000"},
        FormatCase{999.5, "N0", "1,000", "1.000"}, FormatCase{-40.0, "0°", "-40°", "-40°"},
        FormatCase{12.5, "0°", "13°", "13°"}, FormatCase{0.5, "", "0.5", "0,5"},
        FormatCase{1.0, "", "1", "1"}, FormatCase{16.0, "", "16", "16"},
        FormatCase{0.1, "", "0.1", "0,1"}, FormatCase{-2.75, "", "-2.75", "-2,75"},
        FormatCase{1234567.0, "", "1234567", "1234567"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) {
      const FormatCase& c = info.param;
      return test::caseName(*c.pattern ? c.pattern : "plain") + "_is_" + test::caseName(c.enUS);
    });

TEST(NumberFormat, LocaleNamesInPosixForm) {
  NumberFormat::setLocale("nl_NL.UTF-8");
  EXPECT_EQ(NumberFormat::format(4.5f, "0.0"), "4,5");
  NumberFormat::setLocale("C");
  EXPECT_EQ(NumberFormat::format(4.5f, "0.0"), "4.5");
  NumberFormat::setLocale("en_US");
}

TEST(NumberFormat, DoublesUseTheirOwnPrecision) {
  NumberFormat::setLocale("en_US");
  EXPECT_EQ(NumberFormat::format(2.5, "0"), "3");
  EXPECT_EQ(NumberFormat::format(0.35, "0.0"), "0.4");
  EXPECT_EQ(NumberFormat::format(3330000.0, "N0"), "3,330,000");
}

// A display key stands for one text: every value given a key under a pattern
// formats to the same text as every other value with that key. Swept over
// random values and over the halves where rounding tips (n/10, n/100 and
// whole halves, a few ulps either side, both signs).
TEST(NumberFormat, DisplayKeyStandsForOneText) {
  NumberFormat::setLocale("en_US");
  std::mt19937 rng(13);
  std::uniform_real_distribution<float> wide(-400.0f, 400.0f);
  std::vector<float> values = {0.0f, -0.0f, 0.35f, -0.35f, 0.25f, 2.5f, -2.5f, 999.5f, 1e7f};
  for (int i = 0; i < 4000; ++i) values.push_back(wide(rng));
  for (int n = -3000; n <= 3000; ++n) {
    for (float base : {n / 10.0f + 0.05f, n / 100.0f + 0.005f, n + 0.5f}) {
      float v = base;
      for (int k = 0; k < 3; ++k) v = std::nextafter(v, -1e9f);
      for (int k = 0; k < 7; ++k, v = std::nextafter(v, 1e9f)) values.push_back(v);
    }
  }
  for (const char* pattern : {"0", "0.0", "000.0", "0%", "N0", "0°"}) {
    std::map<long long, std::string> textOfKey;
    size_t keyed = 0;
    for (float v : values) {
      long long key = 0;
      if (!NumberFormat::displayKey(v, pattern, key)) continue;
      ++keyed;
      const std::string text = NumberFormat::format(v, pattern);
      const auto [it, added] = textOfKey.emplace(key, text);
      ASSERT_EQ(it->second, text) << pattern << " " << v << " key " << key;
    }
    // Only values within a hair of a half go without a key.
    EXPECT_GT(keyed, values.size() / 2) << pattern;
  }
  long long key = 0;
  EXPECT_FALSE(NumberFormat::displayKey(1.0f, "", key));
  EXPECT_FALSE(NumberFormat::displayKey(NAN, "0", key));
  EXPECT_FALSE(NumberFormat::displayKey(INFINITY, "0.0", key));
}

TEST(NumberFormat, ShownNumberTellsWhenTheTextCanChange) {
  NumberFormat::setLocale("en_US");
  ShownNumber shown;
  const struct {
    float value;
    bool changed;
  } steps[] = {{12.31f, true}, {12.34f, false}, {12.26f, false}, {12.36f, true},
               {12.4f, false}, {-0.01f, true},  {0.01f, true},   {0.02f, false}};
  for (const auto& s : steps) EXPECT_EQ(shown.changed(s.value, "0.0"), s.changed) << s.value;
  NumberFormat::setLocale("de_DE");  // the same digits read differently now
  EXPECT_TRUE(shown.changed(0.02f, "0.0"));
  EXPECT_FALSE(shown.changed(0.03f, "0.0"));
  shown.forget();
  EXPECT_TRUE(shown.changed(0.03f, "0.0"));
  NumberFormat::setLocale("en_US");
}

}  // namespace
}  // namespace sh
