#include "game/NmeaOut.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include "game/ExerciseCatalogue.h"
#include "game/ExerciseTrack.h"
#include "game/PlayerUnits.h"
#include "game/ShipCatalogue.h"
#include "model/Slots.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/net/UdpSender.h"
#include "ship/ShipMMG.h"
#include "world/ShipMMG-NPC.h"

namespace sh {

const double kEarthMetresPerSceneUnit = double(units::kKnotsPerSceneSpeed) *
                                        double(units::kMetresPerSecondPerKnot) *
                                        double(units::kClockSecondsPerSimulatedSecond);
const double kClockEpochUtc = [] {
  using namespace std::chrono;
  return double(
      sys_seconds{sys_days{year{2025} / June / 21} + hours{12}}.time_since_epoch().count());
}();

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr double kHeadingPeriod = 0.2, kFixPeriod = 1.0, kStaticPeriod = 60.0;
constexpr double kMetresPerNm = 1852.0;

double knots(float sceneSpeed) {
  return double(sceneSpeed) * double(units::kKnotsPerSceneSpeed);
}
// Degrees per minute of the game's clock of a yaw rate in rad per simulated second.
double rotDegPerMin(float r) {
  return double(r) * kDeg * 60.0 / double(units::kClockSecondsPerSimulatedSecond);
}

const Node& hull(const ShipMMGNPC& s) {
  return s.ship ? *s.ship : s.node();
}

// The catalogue type that a ship's model key or controller type names.
const ShipType* typeByModel(std::string_view model) {
  for (const ShipType& t : shipTypes())
    if (t.model == model) return &t;
  return nullptr;
}

// AIS ship and cargo types: military, passenger, cargo.
int aisShipType(std::string_view model) {
  if (model == "battleship" || model == "supply") return 35;
  if (model == "cruise") return 60;
  return 70;
}

// Bow, stern, port and starboard distances of a hull whose reported
// position is its midship point on the centre line.
void dimensions(AisStatic& a, double length, double beam) {
  const int l = static_cast<int>(std::lround(length)), b = static_cast<int>(std::lround(beam));
  a.toBow = (l + 1) / 2;
  a.toStern = l - a.toBow;
  a.toPort = (b + 1) / 2;
  a.toStarboard = b - a.toPort;
}

std::string callSign(std::uint32_t mmsi) {
  return "PD" + std::to_string(mmsi % 10000 + 10000).substr(1);
}

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

}  // namespace

NavFix NmeaOut::ownFix() const {
  NavFix f;
  f.utc = utc();
  if (!ship) return f;
  const Vec3 p = ship->node().position();
  f.position = frame_.toGeo(p.x, p.z);
  f.sogKnots = knots(ship->sog);
  f.cogDeg = frame_.trueHeading(ship->cog, p.x, p.z);
  f.headingDeg = frame_.trueHeading(ship->ψ, p.x, p.z);
  f.rotDegPerMin = rotDegPerMin(ship->r);
  f.stwKnots = knots(ship->stw);
  f.rudderDeg = double(ship->rudderangle) * kDeg;
  f.screws = ship->twinScrew() ? 2 : 1;
  f.rpm[0] = ship->rpm;
  f.rpm[1] = ship->rpm2;
  // The echo sounder sits in the keel amidships: the water under it is the
  // midship depth less the draught and the mean squat. Without a depth map
  // there is no sounding, and no DPT goes out.
  if (ship->depthmap) {
    const auto& w = ship->water;
    const float under = w.midship - w.draught - 0.5f * (w.squatBow + w.squatStern);
    f.depthMetres = double(std::max(under, 0.0f)) * double(units::kMetresPerSceneUnit);
  }
  return f;
}

AisPosition NmeaOut::ownReport() const {
  const NavFix f = ownFix();
  AisPosition a;
  a.mmsi = kOwnMmsi;
  a.rotDegPerMin = f.rotDegPerMin;
  a.sogKnots = f.sogKnots;
  a.position = f.position;
  a.cogDeg = f.cogDeg;
  a.headingDeg = f.headingDeg;
  a.second = static_cast<int>(std::fmod(std::floor(f.utc), 60.0));
  return a;
}

AisStatic NmeaOut::ownStatic() const {
  AisStatic a;
  a.mmsi = kOwnMmsi;
  a.callSign = callSign(kOwnMmsi);
  if (!ship) return a;
  // The loaded and the empty bulker share a controller type: the draught tells them apart.
  const float* in =
      ship->inputState.size() == slots::kPlayerInput ? ship->inputState.data() : nullptr;
  const ShipType* type = nullptr;
  for (const ShipType& t : shipTypes())
    if (t.shiptype == ship->shiptype &&
        (!type || (in && std::fabs(t.d - in[slots::d]) < std::fabs(type->d - in[slots::d]))))
      type = &t;
  // Scene sizes: the model's metres at scale 1 × scale × the seven-fold enlargement.
  const double k = double(ship->scale) * 7.0 * kEarthMetresPerSceneUnit;
  a.name = type ? upper(type->option) : upper(ship->shiptype);
  a.shipType = type ? aisShipType(type->model) : 70;
  dimensions(a, 7.0 * k, (in ? in[slots::B] : 1.0f) * k);
  a.draughtMetres = (in ? in[slots::d] : 0.3f) * k;
  return a;
}

std::uint32_t NmeaOut::mmsi(const ShipMMGNPC& s) const {
  auto it = known_.find(&s);
  if (it == known_.end()) it = known_.emplace(&s, Known{nextMmsi_++, cadence_}).first;
  return it->second.mmsi;
}

AisPosition NmeaOut::report(const ShipMMGNPC& s) const {
  const Vec3 p = hull(s).position();
  AisPosition a;
  a.mmsi = mmsi(s);
  a.rotDegPerMin = rotDegPerMin(s.r);
  a.sogKnots = knots(s.sog);
  a.position = frame_.toGeo(p.x, p.z);
  a.cogDeg = frame_.trueHeading(s.cog, p.x, p.z);
  a.headingDeg = frame_.trueHeading(s.ψ, p.x, p.z);
  a.second = static_cast<int>(std::fmod(std::floor(utc()), 60.0));
  return a;
}

AisStatic NmeaOut::staticData(const ShipMMGNPC& s) const {
  AisStatic a;
  a.mmsi = mmsi(s);
  a.callSign = callSign(a.mmsi);
  a.name = upper(hull(s).name());
  const std::string model = s.shipmodel ? s.shipmodel->name() : std::string();
  const ShipType* type = typeByModel(model);
  a.shipType = aisShipType(model);
  // The catalogue's proportions at the other ships' common length.
  const double length = double(npcLength) * kEarthMetresPerSceneUnit;
  dimensions(a, length, type ? length * type->B / 7.0 : length / 6.0);
  a.draughtMetres = type ? length * type->d / 7.0 : length / 20.0;
  return a;
}

bool NmeaOut::inRange(const ShipMMGNPC& s) const {
  if (!ship) return true;
  const Vec3 d = hull(s).position() - ship->node().position();
  return std::hypot(d.x, d.z) * kEarthMetresPerSceneUnit <= aisRangeNm * kMetresPerNm;
}

std::vector<std::string> NmeaOut::headingRound() const {
  const NavFix f = ownFix();
  return {nmea::hdt(f), nmea::rot(f)};
}

std::vector<std::string> NmeaOut::fixRound() {
  const NavFix f = ownFix();
  std::vector<std::string> d = {nmea::rmc(f), nmea::gga(f), nmea::vtg(f), nmea::vhw(f),
                                nmea::rsa(f)};
  for (int i = 0; i < f.screws; ++i) d.push_back(nmea::rpm(f, i));
  if (f.depthMetres) d.push_back(nmea::dpt(*f.depthMetres));

  auto add = [&d](const std::vector<std::string>& s) { d.insert(d.end(), s.begin(), s.end()); };
  if (ownShipAis && ship) {
    add(ais::sentences(ais::positionBits(ownReport()), true, 0));
    if (cadence_ >= nextOwnStatic_) {
      add(ais::sentences(ais::staticBits(ownStatic()), true, seq_++ % 10));
      nextOwnStatic_ = cadence_ + kStaticPeriod;
    }
  }
  std::map<const ShipMMGNPC*, Known> present;
  for (ShipMMGNPC* s : scene().findAll<ShipMMGNPC>()) {
    mmsi(*s);
    Known& k = known_.at(s);
    if (!inRange(*s)) {
      k.nextStatic = cadence_;  // sent again when she comes back into range
    } else {
      add(ais::sentences(ais::positionBits(report(*s)), false, 0));
      if (cadence_ >= k.nextStatic) {
        add(ais::sentences(ais::staticBits(staticData(*s)), false, seq_++ % 10));
        k.nextStatic = cadence_ + kStaticPeriod;
      }
    }
    present.emplace(s, k);
  }
  // Ships that left the scene are forgotten.
  known_.swap(present);
  return d;
}

bool NmeaOut::send(const std::string& datagram) {
  if (!out || !out->isOpen()) return false;
  if (out->send(datagram)) return true;
  logLine("NMEA out: cannot send to " + out->to().text() + ": " + out->error() +
          "; output stopped");
  out->close();
  return false;
}

void NmeaOut::sendAll(const std::vector<std::string>& datagrams) {
  for (const std::string& d : datagrams)
    if (!send(d)) return;
}

void NmeaOut::update() {
  const Time& t = scene().time();
  const double tick = double(t.deltaTime()) * double(units::kClockSecondsPerSimulatedSecond);
  clock_ += tick;
  cadence_ += t.timeScale() > 0.0f ? tick : double(t.unscaledDeltaTime());
  if (!out || !out->isOpen()) {
    nextHeading_ = nextFix_ = cadence_;
    return;
  }
  if (cadence_ >= nextHeading_) {
    sendAll(headingRound());
    nextHeading_ += kHeadingPeriod;
    if (nextHeading_ <= cadence_) nextHeading_ = cadence_ + kHeadingPeriod;  // missed ticks skipped
  }
  if (cadence_ >= nextFix_) {
    sendAll(fixRound());
    nextFix_ += kFixPeriod;
    if (nextFix_ <= cadence_) nextFix_ = cadence_ + kFixPeriod;
  }
}

}  // namespace sh
