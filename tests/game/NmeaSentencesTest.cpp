// The sentence builders: checksums, number and position formats, and each
// sentence and AIS message read back by gpsd's decoder field by field.
#include <gtest/gtest.h>

#include <cmath>

#include "game/AisMessages.h"
#include "game/NmeaSentences.h"
#include "support/Gpsdecode.h"

namespace sh {
namespace {

TEST(NmeaSentences, ChecksumIsTheXorBetweenDollarAndStar) {
  // Two sentences from receivers' manuals, with their published checksums.
  EXPECT_EQ(nmea::sentence('$', "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"),
            "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
  EXPECT_EQ(nmea::checksum("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W"),
            "6A");
  EXPECT_TRUE(nmea::checksumValid("!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C\r\n"));
  EXPECT_FALSE(nmea::checksumValid("!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5D"));
  EXPECT_FALSE(nmea::checksumValid("$GPHDT,1.0,T"));
}

TEST(NmeaSentences, NumbersPositionsAndTimes) {
  EXPECT_EQ(nmea::fixed(-0.04, 1), "0.0");
  EXPECT_EQ(nmea::fixed(12.345, 2), "12.35");
  EXPECT_EQ(nmea::fixed(-3.25, 1), "-3.3");
  EXPECT_EQ(nmea::latitude(54.0), "5400.00000,N");
  EXPECT_EQ(nmea::latitude(-33.5), "3330.00000,S");
  // 59.999999' rounds up into the next degree.
  EXPECT_EQ(nmea::latitude(53.99999999), "5400.00000,N");
  EXPECT_EQ(nmea::longitude(3.0230256), "00301.38154,E");
  EXPECT_EQ(nmea::longitude(-122.345833), "12220.74998,W");
  // 2025-06-21 12:00:00 UTC and half a day and 1.004 s later.
  const double noon = 1750507200.0;
  EXPECT_EQ(nmea::timeOfDay(noon), "120000.00");
  EXPECT_EQ(nmea::date(noon), "210625");
  EXPECT_EQ(nmea::timeOfDay(noon + 43201.004), "000001.00");
  EXPECT_EQ(nmea::date(noon + 43201.004), "220625");
  // Headings wrap at 360.
  NavFix f;
  f.headingDeg = 359.97;
  EXPECT_EQ(nmea::hdt(f), nmea::sentence('$', "IIHDT,0.0,T"));
}

TEST(NmeaSentences, InstrumentSentences) {
  NavFix f;
  f.utc = 1750507200.0 + 61.5;
  f.position = {54.0123456, 3.0234567};
  f.sogKnots = 7.456;
  f.cogDeg = 12.34;
  f.headingDeg = 10.06;
  f.rotDegPerMin = -24.36;
  f.stwKnots = 6.9;
  f.rudderDeg = -20.0;
  f.screws = 2;
  f.rpm[0] = 60.0;
  f.rpm[1] = -35.5;
  const struct {
    std::string got, body;
  } cases[] = {
      {nmea::rmc(f), "GPRMC,120101.50,A,5400.74074,N,00301.40740,E,7.46,12.3,210625,,,A"},
      {nmea::gga(f), "GPGGA,120101.50,5400.74074,N,00301.40740,E,1,12,1.0,0.0,M,0.0,M,,"},
      {nmea::vtg(f), "GPVTG,12.3,T,,M,7.46,N,13.81,K,A"},
      {nmea::hdt(f), "IIHDT,10.1,T"},
      {nmea::rot(f), "IIROT,-24.4,A"},
      {nmea::rsa(f), "IIRSA,-20.0,A,,"},
      // Twin screws: the port shaft is 2, the starboard shaft 1; astern negative.
      {nmea::rpm(f, 0), "IIRPM,S,2,60.0,,A"},
      {nmea::rpm(f, 1), "IIRPM,S,1,-35.5,,A"},
      {nmea::vhw(f), "IIVHW,10.1,T,,M,6.90,N,12.78,K"},
      {nmea::dpt(14.26), "IIDPT,14.3,0.0,"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got, nmea::sentence('$', c.body));
    EXPECT_TRUE(nmea::checksumValid(c.got)) << c.got;
    EXPECT_LE(c.got.size(), 82u) << c.got;  // the standard's longest sentence
  }
  f.screws = 1;
  EXPECT_EQ(nmea::rpm(f, 0), nmea::sentence('$', "IIRPM,S,0,60.0,,A"));
}

TEST(NmeaSentences, GpsdReadsTheFixHeadingAndCourse) {
  if (!test::gpsdecodeInstalled()) GTEST_SKIP() << "gpsdecode (gpsd-clients) is not installed";
  NavFix f;
  f.utc = 1750507200.0 + 3725.25;
  f.position = {54.0123, -3.0234};
  f.sogKnots = 11.5;
  f.cogDeg = 271.3;
  f.headingDeg = 268.8;
  std::string stream = nmea::rmc(f) + nmea::gga(f) + nmea::vtg(f) + nmea::hdt(f);
  // A corrupted checksum: gpsd drops the sentence.
  std::string bad = nmea::rmc(f);
  bad[bad.size() - 3] = bad[bad.size() - 3] == '0' ? '1' : '0';
  stream += bad;
  const test::GpsdDecoded d = test::gpsdecode(stream);
  ASSERT_EQ(d.nmea.size(), 4u);
  const double ms = 11.5 * 1852.0 / 3600.0;  // gpsd's speeds are m/s
  EXPECT_EQ(d.nmea[0].kind, "RMC");
  EXPECT_EQ(d.nmea[0].text("ddmmyy"), "210625");
  EXPECT_EQ(d.nmea[0].text("hhmmss"), "130205.25");
  // gpsd logs two decimals of a degree here; the AIS test reads full precision.
  EXPECT_NEAR(d.nmea[0].field("lat"), 54.0123, 0.006);
  EXPECT_NEAR(d.nmea[0].field("lon"), -3.0234, 0.006);
  EXPECT_NEAR(d.nmea[0].field("speed"), ms, 0.006);
  EXPECT_NEAR(d.nmea[0].field("track"), 271.3, 0.006);
  EXPECT_EQ(d.nmea[1].kind, "GGA");
  EXPECT_EQ(d.nmea[1].text("hhmmss"), "130205.25");
  EXPECT_NEAR(d.nmea[1].field("lat"), 54.0123, 0.006);
  EXPECT_NEAR(d.nmea[1].field("lon"), -3.0234, 0.006);
  EXPECT_EQ(d.nmea[2].kind, "VTG");
  EXPECT_NEAR(d.nmea[2].field("course(T)"), 271.3, 0.006);
  EXPECT_NEAR(d.nmea[2].field("speed"), ms, 0.006);
  EXPECT_EQ(d.nmea[3].kind, "HDT");
  EXPECT_NEAR(d.nmea[3].field("heading"), 268.8, 1e-6);
}

TEST(AisMessages, ArmourAndSentences) {
  // 0..39 armour as '0'..'W', 40..63 as '`'..'w': 0, 40, 63, 39, then the
  // last two bits 11 padded with 4 fill bits to 110000 (48).
  std::vector<std::uint8_t> bits = {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1,
                                    1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1};
  int fill = -1;
  EXPECT_EQ(ais::armour(bits, fill), "0`wWh");
  EXPECT_EQ(fill, 4);
  EXPECT_EQ(ais::positionBits({}).size(), 168u);
  EXPECT_EQ(ais::staticBits({}).size(), 424u);
  const auto one = ais::sentences(ais::positionBits({}), false, 7);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].rfind("!AIVDM,1,1,,A,", 0), 0u) << one[0];
  const auto two = ais::sentences(ais::staticBits({}), true, 13);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].rfind("!AIVDO,2,1,3,A,", 0), 0u) << two[0];
  EXPECT_NE(two[0].find(",0*"), std::string::npos) << two[0];
  EXPECT_EQ(two[1].rfind("!AIVDO,2,2,3,A,", 0), 0u) << two[1];
  EXPECT_NE(two[1].find(",2*"), std::string::npos) << two[1];  // 71 × 6 − 424
  for (const auto& s : {one[0], two[0], two[1]}) EXPECT_TRUE(nmea::checksumValid(s)) << s;
  // Rate of turn: 4.733·√ROT, signed, held at ±126.
  EXPECT_EQ(ais::encodeRot(0.0), 0);
  EXPECT_EQ(ais::encodeRot(100.0), 47);
  EXPECT_EQ(ais::encodeRot(-100.0), -47);
  EXPECT_EQ(ais::encodeRot(5000.0), 126);
  EXPECT_EQ(ais::sixBitText("Navy Supply ~ä", 20), "NAVY SUPPLY ???");
}

TEST(AisMessages, GpsdReadsEveryField) {
  if (!test::gpsdecodeInstalled()) GTEST_SKIP() << "gpsdecode (gpsd-clients) is not installed";
  AisPosition p;
  p.mmsi = 244000123;
  p.rotDegPerMin = -100.0;
  p.sogKnots = 12.34;
  p.position = {-54.0123456, -3.0234567};
  p.cogDeg = 359.97;  // 0.1° steps: wraps to 0
  p.headingDeg = 181.4;
  p.second = 42;
  AisStatic s;
  s.mmsi = 244000124;
  s.callSign = "PD0124";
  s.name = "NPC Battleship";
  s.shipType = 35;
  s.toBow = 73;
  s.toStern = 72;
  s.toPort = 15;
  s.toStarboard = 14;
  s.draughtMetres = 7.96;
  std::string stream;
  for (const auto& v : ais::sentences(ais::positionBits(p), false, 0)) stream += v;
  for (const auto& v : ais::sentences(ais::staticBits(s), true, 4)) stream += v;
  const test::GpsdDecoded d = test::gpsdecode(stream);
  ASSERT_EQ(d.ais.size(), 2u);
  const nlohmann::json& a = d.ais[0];
  EXPECT_EQ(a["type"], 1);
  EXPECT_EQ(a["mmsi"], 244000123);
  EXPECT_EQ(a["status"], 0);
  EXPECT_EQ(a["turn"], -47);
  EXPECT_EQ(a["speed"], 123);
  EXPECT_EQ(a["accuracy"], true);
  EXPECT_EQ(a["lat"], std::lround(-54.0123456 * 600000.0));
  EXPECT_EQ(a["lon"], std::lround(-3.0234567 * 600000.0));
  EXPECT_EQ(a["course"], 0);
  EXPECT_EQ(a["heading"], 181);
  EXPECT_EQ(a["second"], 42);
  const nlohmann::json& b = d.ais[1];
  EXPECT_EQ(b["type"], 5);
  EXPECT_EQ(b["mmsi"], 244000124);
  EXPECT_EQ(b["callsign"], "PD0124");
  EXPECT_EQ(b["shipname"], "NPC BATTLESHIP");
  EXPECT_EQ(b["shiptype"], 35);
  EXPECT_EQ(b["to_bow"], 73);
  EXPECT_EQ(b["to_stern"], 72);
  EXPECT_EQ(b["to_port"], 15);
  EXPECT_EQ(b["to_starboard"], 14);
  EXPECT_EQ(b["draught"], 80);
  EXPECT_EQ(b["epfd"], 1);
}

}  // namespace
}  // namespace sh
