#pragma once
// The bridge interfaces: the own ship's instruments as NMEA 0183 sentences
// and the traffic as AIS messages, each sentence one UDP datagram to the
// address the player set, for a chart plotter running beside the game.
//
// Cadence, on the game's clock (the time panel's "1X" clock: ten seconds per
// simulated second): heading (HDT) and rate of turn (ROT) five times a second; once a second the
// fix (RMC, GGA, VTG), speed through the water (VHW), rudder (RSA), each screw's revolutions (RPM),
// the depth (DPT) once the world has one, an AIS position report of every other ship within range
// and, when asked, of the own ship (as !AIVDO); each ship's static data (type 5) when it first
// comes into range and then once a minute. A frame that spans several ticks sends one round. While
// the game is paused (the settings panel is open, say) the clock stands still but the rounds go on
// in real time, repeating the standing picture, so that the plotter keeps its fix and its targets.
//
// Units are the player's (the read-out's): knots are scene speed × 0.4, and
// a scene unit on the Earth is the distance those knots cover in that time,
// kEarthMetresPerSceneUnit, so positions, speeds, headings and ship sizes on
// the plotter agree with one another and with the read-out. The rate of turn
// is the heading's rate on the same clock (degrees per minute of "1X" time).
//
// A send that fails costs one log line and closes the sender: the output
// stops and the game goes on. Runs in the frame update, after the fixed steps.
#include <cstdint>
#include <map>
#include <string>

#include "game/AisMessages.h"
#include "game/NmeaSentences.h"
#include "platform/core/Component.h"
#include "world/GeoFrame.h"

namespace sh {

class ShipMMG;
class ShipMMGNPC;
class UdpSender;

// Read-out knots per scene unit/s × m/s per knot × "1X" seconds per simulated
// second: 0.4 × 0.5144 × 10 = 2.0576 Earth metres in one scene unit.
extern const double kEarthMetresPerSceneUnit;
// The game's clock starts at noon UTC on midsummer's day 2025.
extern const double kClockEpochUtc;

class NmeaOut : public Component {
 public:
  ShipMMG* ship = nullptr;   // the own ship; its node is where the antenna stands
  UdpSender* out = nullptr;  // nothing goes out while it is null or closed
  bool ownShipAis = false;   // also the own ship's AIS messages
  float npcLength = 52.5f;   // scene length of the other ships' hulls
  double aisRangeNm = 12.0;  // other ships farther off are not reported

  void update() override;

  // The game's clock, seconds since the scene began, and its UTC.
  double clock() const { return clock_; }
  double utc() const { return kClockEpochUtc + clock_; }
  const GeoFrame& frame() const { return frame_; }

  // What the own ship's sensors read now.
  NavFix ownFix() const;
  AisPosition ownReport() const;
  AisStatic ownStatic() const;
  // Another ship's report and static data now.
  AisPosition report(const ShipMMGNPC& s) const;
  AisStatic staticData(const ShipMMGNPC& s) const;
  // Every other ship keeps the number it got when first seen.
  std::uint32_t mmsi(const ShipMMGNPC& s) const;
  static constexpr std::uint32_t kOwnMmsi = 244000001;

  // The datagrams of one round, in the order they are sent (tests).
  std::vector<std::string> headingRound() const;
  std::vector<std::string> fixRound();

 private:
  bool send(const std::string& datagram);
  void sendAll(const std::vector<std::string>& datagrams);
  bool inRange(const ShipMMGNPC& s) const;

  GeoFrame frame_ = chartGeoFrame(kEarthMetresPerSceneUnit);
  double clock_ = 0.0;
  double cadence_ = 0.0;  // the clock, and real time while paused: when rounds are due
  double nextHeading_ = 0.0, nextFix_ = 0.0;
  double nextOwnStatic_ = 0.0;
  int seq_ = 0;
  struct Known {
    std::uint32_t mmsi;
    double nextStatic;
  };
  mutable std::map<const ShipMMGNPC*, Known> known_;
  mutable std::uint32_t nextMmsi_ = 244000100;
};

}  // namespace sh
