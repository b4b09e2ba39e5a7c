#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ShipRig.h"
#include "platform/text/NumberFormat.h"

namespace sh {
namespace {

struct ReadoutCase {
  const char* locale;
  const char* lines;       // the five navigation lines
  const char* damageLine;  // for price 10000000 and damage 0.333
};

void PrintTo(const ReadoutCase& c, std::ostream* os) {
  *os << c.locale;
}

class Readout : public test::ShipFixture, public ::testing::WithParamInterface<ReadoutCase> {
 protected:
  void SetUp() override {
    NumberFormat::setLocale(GetParam().locale);
    build();
    s->stw = 10.0f;
    s->ψ = kPi / 2.0f;
    s->sog = 12.5f;
    s->cog = -0.1f;
    s->r = 0.01f;
  }
  void TearDown() override { NumberFormat::setLocale("en_US"); }
};

TEST_P(Readout, ShowsTheFiveNavigationLines) {
  s->displaydata();
  EXPECT_EQ(s->infotekst->text, GetParam().lines);
}

TEST_P(Readout, WrapsTheHeadingForDisplayOnly) {
  s->ψ = 2.0f * kPi + 0.5f;
  s->displaydata();
  const std::string wrapped = s->infotekst->text;
  s->ψ = 0.5f;
  s->displaydata();
  EXPECT_EQ(wrapped, s->infotekst->text);
  EXPECT_NE(wrapped.find("Hdg: 028"), std::string::npos) << wrapped;
  // Just west of north: never "360.0".
  s->ψ = -0.0005f * kDeg2Rad;
  s->displaydata();
  EXPECT_NE(s->infotekst->text.find("Hdg: 000"), std::string::npos) << s->infotekst->text;
}

TEST_P(Readout, AddsTheDamageLineOnceHit) {
  s->price = 10000000.0f;
  s->damage = 0.333f;
  s->displaydata();
  EXPECT_EQ(s->infotekst->text, std::string(GetParam().lines) + GetParam().damageLine);
  s->damage = 1.2f;
  s->displaydata();
  const std::string full = NumberFormat::format(10000000.0f, "N0");
  EXPECT_EQ(s->infotekst->text, std::string(GetParam().lines) + "\ndamage: " + full + " $");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, Readout,
    ::testing::Values(
        ReadoutCase{
            "en_US",
            "STW: 4.0 kts\nHdg: 090.0 deg.\nSOG: 5.0 kts\nCOG: 354.3 deg.\nROT: 1.8 deg/min",
            "\ndamage: 3,330,000 $"},
        ReadoutCase{
            "de_DE",
            "STW: 4,0 kts\nHdg: 090,0 deg.\nSOG: 5,0 kts\nCOG: 354,3 deg.\nROT: 1,8 deg/min",
            "\ndamage: 3.330.000 $"}),
    [](const ::testing::TestParamInfo<ReadoutCase>& info) {
      return std::string(info.param.locale);
    });

class ReadoutBeforeContact : public test::ShipFixture {};

TEST_F(ReadoutBeforeContact, HasNoDamageLine) {
  NumberFormat::setLocale("en_US");
  build();
  s->displaydata();
  EXPECT_EQ(s->infotekst->text.find("damage"), std::string::npos);
  EXPECT_EQ(std::count(s->infotekst->text.begin(), s->infotekst->text.end(), '\n'), 4);
}

}  // namespace
}  // namespace sh
