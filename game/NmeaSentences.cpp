#include "game/NmeaSentences.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace sh::nmea {
namespace {

constexpr double kKmhPerKnot = 1.852;

// Degrees and minutes of |deg| to 1/100000 minute, with `degDigits` digits of
// degrees; the carry of minutes that round up to 60 goes into the degrees.
std::string degMin(double deg, int degDigits) {
  const long long total = std::llround(std::fabs(deg) * 60.0 * 1e5);
  const long long d = total / 6000000, m = total % 6000000;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld%02lld.%05lld", degDigits, d, m / 100000, m % 100000);
  return buf;
}

// A true bearing to `decimals`, in [0, 360): 359.97 goes out as 0.0.
std::string bearing(double deg, int decimals) {
  const double step = std::pow(10.0, decimals);
  double v = std::fmod(std::round(deg * step) / step, 360.0);
  if (v < 0.0) v += 360.0;
  return fixed(v, decimals);
}

}  // namespace

std::string checksum(std::string_view body) {
  unsigned x = 0;
  for (char c : body) x ^= static_cast<unsigned char>(c);
  const char* hex = "0123456789ABCDEF";
  return {hex[x >> 4 & 15], hex[x & 15]};
}

std::string sentence(char start, std::string_view body) {
  std::string s(1, start);
  s += body;
  s += '*';
  s += checksum(body);
  s += "\r\n";
  return s;
}

bool checksumValid(std::string_view s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
  if (s.size() < 4 || (s[0] != '$' && s[0] != '!')) return false;
  const size_t star = s.size() - 3;
  if (s[star] != '*') return false;
  return checksum(s.substr(1, star - 1)) == s.substr(star + 1);
}

std::string fixed(double value, int decimals) {
  const double step = std::pow(10.0, decimals);
  double v = std::round(value * step) / step;
  if (v == 0.0) v = 0.0;  // no "-0.0"
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string out(buf);
  // The C library writes the C locale's point unless a program changes its
  // locale, which this one never does; should one, the point still goes out.
  for (char& c : out)
    if (c == ',') c = '.';
  return out;
}

std::string latitude(double deg) {
  return degMin(deg, 2) + (deg < 0.0 ? ",S" : ",N");
}

std::string longitude(double deg) {
  return degMin(deg, 3) + (deg < 0.0 ? ",W" : ",E");
}

std::string timeOfDay(double utc) {
  const long long cs = std::llround(utc * 100.0);
  const long long day = 8640000;
  const long long t = ((cs % day) + day) % day;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02lld%02lld%02lld.%02lld", t / 360000, t / 6000 % 60,
                t / 100 % 60, t % 100);
  return buf;
}

std::string date(double utc) {
  using namespace std::chrono;
  const long long cs = std::llround(utc * 100.0);
  const long long days = cs >= 0 ? cs / 8640000 : -((-cs + 8639999) / 8640000);
  const year_month_day ymd{sys_days{std::chrono::days{days}}};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02u%02u%02d", static_cast<unsigned>(ymd.day()),
                static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()) % 100);
  return buf;
}

std::string rmc(const NavFix& f) {
  return sentence('$', "GPRMC," + timeOfDay(f.utc) + ",A," + latitude(f.position.lat) + "," +
                           longitude(f.position.lon) + "," + fixed(f.sogKnots, 2) + "," +
                           bearing(f.cogDeg, 1) + "," + date(f.utc) + ",,,A");
}

std::string gga(const NavFix& f) {
  // Fix quality 1 (a plain satellite fix), twelve satellites, a horizontal
  // dilution of 1.0, at the sea's level on the geoid.
  return sentence('$', "GPGGA," + timeOfDay(f.utc) + "," + latitude(f.position.lat) + "," +
                           longitude(f.position.lon) + ",1,12,1.0,0.0,M,0.0,M,,");
}

std::string vtg(const NavFix& f) {
  return sentence('$', "GPVTG," + bearing(f.cogDeg, 1) + ",T,,M," + fixed(f.sogKnots, 2) + ",N," +
                           fixed(f.sogKnots * kKmhPerKnot, 2) + ",K,A");
}

std::string hdt(const NavFix& f) {
  return sentence('$', "IIHDT," + bearing(f.headingDeg, 1) + ",T");
}

std::string rot(const NavFix& f) {
  return sentence('$', "IIROT," + fixed(f.rotDegPerMin, 1) + ",A");
}

std::string rsa(const NavFix& f) {
  // One rudder: the starboard (or single) sensor's field; − turns the bow to port.
  return sentence('$', "IIRSA," + fixed(f.rudderDeg, 1) + ",A,,");
}

std::string rpm(const NavFix& f, int i) {
  const int shaft = f.screws < 2 ? 0 : (i == 0 ? 2 : 1);
  return sentence('$', "IIRPM,S," + std::to_string(shaft) + "," + fixed(f.rpm[i & 1], 1) + ",,A");
}

std::string vhw(const NavFix& f) {
  return sentence('$', "IIVHW," + bearing(f.headingDeg, 1) + ",T,,M," + fixed(f.stwKnots, 2) +
                           ",N," + fixed(f.stwKnots * kKmhPerKnot, 2) + ",K");
}

std::string dpt(double depthMetres) {
  // Depth below the transducer, no offset given, no range.
  return sentence('$', "IIDPT," + fixed(depthMetres, 1) + ",0.0,");
}

}  // namespace sh::nmea
