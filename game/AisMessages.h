#pragma once
// AIS messages as an AIS transponder hands them to a chart plotter: the
// binary message of ITU-R M.1371 armoured six bits to a character and carried
// in "!AIVDM" sentences (another ship's report) or "!AIVDO" (the own ship's).
// Type 1 is the position report (168 bits, one sentence); type 5 the static
// and voyage data (424 bits: two sentences, 60 characters and then 11 with
// two fill bits).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/GeoFrame.h"

namespace sh {

struct AisPosition {
  std::uint32_t mmsi = 0;
  int navStatus = 0;  // 0 under way using engine, 5 moored, ...
  double rotDegPerMin = 0.0;
  double sogKnots = 0.0;
  GeoPoint position;
  double cogDeg = 0.0;
  double headingDeg = 0.0;
  int second = 0;  // UTC second of the report
};

struct AisStatic {
  std::uint32_t mmsi = 0;
  std::string callSign;  // up to 7 characters
  std::string name;      // up to 20 characters
  int shipType = 0;      // 35 military, 60 passenger, 70 cargo, 80 tanker, ...
  // From the reference point of the reported position to the bow, the
  // stern, the port side and the starboard side, metres.
  int toBow = 0, toStern = 0, toPort = 0, toStarboard = 0;
  double draughtMetres = 0.0;
  std::string destination;  // up to 20 characters
};

namespace ais {

// The binary messages, one 0/1 byte per bit.
std::vector<std::uint8_t> positionBits(const AisPosition& p);
std::vector<std::uint8_t> staticBits(const AisStatic& s);

// Six bits to a character: 0..39 as '0'..'W', 40..63 as '`'..'w'. The last
// character is padded with zero bits; `fill` says how many.
std::string armour(const std::vector<std::uint8_t>& bits, int& fill);

// The sentences of one message: "!AIVDM" (or "!AIVDO" for the own ship) on
// channel A, at most 60 payload characters each; a message of several
// sentences carries the sequence number `seq` (0..9).
std::vector<std::string> sentences(const std::vector<std::uint8_t>& bits, bool own, int seq);

// The rate of turn as the report carries it: 4.733·√|ROT| with ROT's sign,
// held within ±126 (a turn indicator's reading).
int encodeRot(double degPerMin);
// The text as AIS's six-bit character set has it: upper case, characters
// outside it as '?', at most `n` characters (padded with '@' in the message).
std::string sixBitText(std::string_view text, size_t n);

}  // namespace ais
}  // namespace sh
