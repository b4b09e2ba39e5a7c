#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

namespace sh {
namespace {

struct FormatCase {
  double value;
  const char* pattern;
  const char* enUS;
  const char* deDE;
};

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
        FormatCase{1234567.0, "", "1234567", "1234567"}));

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

}  // namespace
}  // namespace sh
