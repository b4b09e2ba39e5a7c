#include "game/AisMessages.h"

#include <algorithm>
#include <cmath>

#include "game/NmeaSentences.h"

namespace sh::ais {
namespace {

class Bits {
 public:
  void put(std::int64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) bits.push_back(static_cast<std::uint8_t>(value >> i & 1));
  }
  void text(std::string_view t, size_t n) {
    const std::string s = sixBitText(t, n);
    for (size_t i = 0; i < n; ++i) {
      const char c = i < s.size() ? s[i] : '@';
      put(c >= 64 ? c - 64 : c, 6);
    }
  }
  std::vector<std::uint8_t> bits;
};

// Tenths, held below the field's "not available" value.
std::int64_t tenths(double v, std::int64_t max) {
  return std::clamp<std::int64_t>(std::llround(v * 10.0), 0, max);
}

std::int64_t wrapped(double deg, double step, std::int64_t full) {
  const std::int64_t v = std::llround(deg / step) % full;
  return v < 0 ? v + full : v;
}

}  // namespace

int encodeRot(double r) {
  const double a = 4.733 * std::sqrt(std::fabs(r));
  const int v = static_cast<int>(std::min(126.0, std::round(a)));
  return r < 0.0 ? -v : v;
}

std::string sixBitText(std::string_view text, size_t n) {
  std::string s;
  for (char c : text) {
    if (s.size() == n) break;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    s += c >= 32 && c <= 95 ? c : '?';
  }
  return s;
}

std::vector<std::uint8_t> positionBits(const AisPosition& p) {
  Bits b;
  b.put(1, 6);  // message type
  b.put(0, 2);  // repeat indicator
  b.put(p.mmsi, 30);
  b.put(p.navStatus, 4);
  b.put(encodeRot(p.rotDegPerMin), 8);
  b.put(tenths(p.sogKnots, 1022), 10);
  b.put(1, 1);  // position accuracy: better than 10 m
  b.put(std::llround(p.position.lon * 600000.0), 28);
  b.put(std::llround(p.position.lat * 600000.0), 27);
  b.put(wrapped(p.cogDeg, 0.1, 3600), 12);
  b.put(wrapped(p.headingDeg, 1.0, 360), 9);
  b.put(std::clamp(p.second, 0, 59), 6);
  b.put(0, 2);   // no special manoeuvre
  b.put(0, 3);   // spare
  b.put(0, 1);   // RAIM not in use
  b.put(0, 19);  // radio status
  return b.bits;
}

std::vector<std::uint8_t> staticBits(const AisStatic& s) {
  Bits b;
  b.put(5, 6);
  b.put(0, 2);
  b.put(s.mmsi, 30);
  b.put(0, 2);   // AIS version
  b.put(0, 30);  // no IMO number
  b.text(s.callSign, 7);
  b.text(s.name, 20);
  b.put(std::clamp(s.shipType, 0, 255), 8);
  b.put(std::clamp(s.toBow, 0, 511), 9);
  b.put(std::clamp(s.toStern, 0, 511), 9);
  b.put(std::clamp(s.toPort, 0, 63), 6);
  b.put(std::clamp(s.toStarboard, 0, 63), 6);
  b.put(1, 4);  // position fixing device: GPS
  // No ETA: month 0, day 0, hour 24, minute 60.
  b.put(0, 4);
  b.put(0, 5);
  b.put(24, 5);
  b.put(60, 6);
  b.put(tenths(s.draughtMetres, 255), 8);
  b.text(s.destination, 20);
  b.put(0, 1);  // data terminal ready
  b.put(0, 1);  // spare
  return b.bits;
}

std::string armour(const std::vector<std::uint8_t>& bits, int& fill) {
  std::string out;
  fill = static_cast<int>((6 - bits.size() % 6) % 6);
  for (size_t i = 0; i < bits.size(); i += 6) {
    int v = 0;
    for (size_t k = 0; k < 6; ++k) v = v << 1 | (i + k < bits.size() ? bits[i + k] : 0);
    out += static_cast<char>(v < 40 ? v + 48 : v + 56);
  }
  return out;
}

std::vector<std::string> sentences(const std::vector<std::uint8_t>& bits, bool own, int seq) {
  constexpr size_t kChars = 60;
  int fill = 0;
  const std::string payload = armour(bits, fill);
  const size_t count = std::max<size_t>(1, (payload.size() + kChars - 1) / kChars);
  const std::string head = own ? "AIVDO," : "AIVDM,";
  const std::string id = count > 1 ? std::to_string(((seq % 10) + 10) % 10) : "";
  std::vector<std::string> out;
  for (size_t i = 0; i < count; ++i) {
    const bool last = i + 1 == count;
    out.push_back(nmea::sentence('!', head + std::to_string(count) + "," + std::to_string(i + 1) +
                                          "," + id + ",A," + payload.substr(i * kChars, kChars) +
                                          "," + std::to_string(last ? fill : 0)));
  }
  return out;
}

}  // namespace sh::ais
