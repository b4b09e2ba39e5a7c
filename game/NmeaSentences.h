#pragma once
// NMEA 0183 sentences of the own ship's instruments, as a chart plotter reads
// them: each is "$" + body + "*" + checksum + CR LF, the checksum being the
// exclusive-or of every character between "$" and "*" in two upper-case hex
// digits. Numbers are written with a point whatever the player's locale.
//
// Talkers: GP for the satellite fix (RMC, GGA, VTG), II (integrated
// instrumentation) for the rest, which every plotter and gpsd take.
#include <optional>
#include <string>
#include <string_view>

#include "world/GeoFrame.h"

namespace sh {

// What the bridge's sensors read at one instant, in the units sentences use.
struct NavFix {
  double utc = 0.0;  // seconds since 1970-01-01 00:00 UTC on the game's clock
  GeoPoint position;
  double sogKnots = 0.0, cogDeg = 0.0;  // over ground
  double headingDeg = 0.0;              // true
  double rotDegPerMin = 0.0;            // + bow to starboard
  double stwKnots = 0.0;                // through the water
  double rudderDeg = 0.0;               // + to starboard
  int screws = 1;
  double rpm[2] = {0.0, 0.0};  // single or port screw, starboard screw; − astern
  // Under the keel's transducer, once the world has a depth there; DPT is
  // sent only when it is set.
  std::optional<double> depthMetres;
};

namespace nmea {

// Two hex digits of the exclusive-or of `body`'s characters.
std::string checksum(std::string_view body);
// `start` ('$' or '!') + body + "*HH\r\n".
std::string sentence(char start, std::string_view body);
// Whether a whole sentence (with or without CR LF) carries its right checksum.
bool checksumValid(std::string_view sentence);

// A number with `decimals` digits after the point ("-0.0" comes out "0.0").
std::string fixed(double value, int decimals);
// "ddmm.mmmmm,N" / "dddmm.mmmmm,E": degrees and minutes to 1/100000 minute.
std::string latitude(double deg);
std::string longitude(double deg);
// "hhmmss.ss" and "ddmmyy" of a UTC time.
std::string timeOfDay(double utc);
std::string date(double utc);

std::string rmc(const NavFix& f);
std::string gga(const NavFix& f);
std::string vtg(const NavFix& f);
std::string hdt(const NavFix& f);
std::string rot(const NavFix& f);
std::string rsa(const NavFix& f);
// Screw `i` (0 the single or port screw, 1 the starboard screw), numbered as
// the sentence numbers shafts: 0 a single screw on the centre line, odd to
// starboard, even to port.
std::string rpm(const NavFix& f, int i);
std::string vhw(const NavFix& f);
std::string dpt(double depthMetres);

}  // namespace nmea
}  // namespace sh
