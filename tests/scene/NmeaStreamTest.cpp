// The bridge interfaces from the whole game: a minute of play at the port
// with traffic, recorded at a UDP port as a chart plotter would get it,
// decoded by gpsd where it is installed, every field held against the ships'
// state at the frame that sent it. And a send that fails: one log line, the
// output stops, the game goes on.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

#include "game/AisMessages.h"
#include "game/NmeaOut.h"
#include "game/NmeaSentences.h"
#include "game/NmeaSettings.h"
#include "game/ShipCatalogue.h"
#include "game/gamemanager.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/ui/Slider.h"
#include "scene/GameScene.h"
#include "ship/ShipMMG.h"
#include "support/Gpsdecode.h"
#include "world/GeoFrame.h"
#include "world/ShipMMG-NPC.h"

namespace sh {
namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
// The player's frame, from the read-out: knots = scene speed × 0.4, ten "1X"
// seconds to a simulated second, 0.5144 m/s to the knot.
constexpr double kKnots = 0.4, kMetres = 0.4 * 0.5144 * 10.0;

struct Receiver {
  int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
  std::uint16_t port = 0;
  Receiver() {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    const int big = 1 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
      port = ntohs(a.sin_port);
  }
  ~Receiver() { ::close(fd); }
  std::vector<std::string> drain() {
    std::vector<std::string> out;
    char buf[2048];
    ssize_t n;
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) out.emplace_back(buf, static_cast<size_t>(n));
    return out;
  }
};

// A ship's state as the game holds it, at one frame.
struct ShipState {
  std::string name;  // node name
  Vec3 p{0.0f};
  float ψ = 0, sog = 0, cog = 0, r = 0;
};
struct OwnState {
  ShipState s;
  float stw = 0, rudder = 0, rpm = 0;
  double clock = 0;  // the game's clock: simulated time × 10
};

struct Frame {
  OwnState own;
  std::vector<ShipState> others;
};

std::vector<std::string> fields(const std::string& sentence) {
  std::vector<std::string> f;
  std::stringstream ss(sentence.substr(1, sentence.find('*') - 1));
  std::string x;
  while (std::getline(ss, x, ',')) f.push_back(x);
  return f;
}

double wrapDiff(double a, double b, double full) {
  double d = std::fmod(a - b, full);
  if (d > full / 2) d -= full;
  if (d < -full / 2) d += full;
  return d;
}

class NmeaStream : public ::testing::Test {
 protected:
  Receiver rx;
  Scene scene;
  FrameLoop loop{scene};
  GameScene game = make();
  GeoFrame geo = chartGeoFrame(kMetres);

  GameScene make() {
    GameSceneOptions o;
    o.nmea = UdpEndpoint{0x7F000001u, rx.port};
    GameStart start;
    start.location = "Port";
    start.ship = "cargo";
    return buildGameScene(scene, o, start);
  }

  Frame state() {
    Frame f;
    const ShipMMG& s = *game.player.smmg;
    f.own.s = {"", s.node().position(), s.ψ, s.sog, s.cog, s.r};
    f.own.stw = s.stw;
    f.own.rudder = s.rudderangle;
    f.own.rpm = s.rpm;
    f.own.clock = scene.time().time() * 10.0;
    for (ShipMMGNPC* n : scene.findAll<ShipMMGNPC>())
      f.others.push_back({n->node().name(), n->node().position(), n->ψ, n->sog, n->cog, n->r});
    return f;
  }
};

TEST_F(NmeaStream, AMinuteAtThePortWithTrafficDecodesAndAgrees) {
  ASSERT_NE(rx.port, 0);
  ASSERT_NE(game.nmea.settings, nullptr);
  if (game.gm->settings.npc != 1) game.gm->changenpcships();
  game.nmea.settings->changeownship();
  ASSERT_GE(scene.findAll<ShipMMGNPC>().size(), 5u);
  game.player.smmg->rpmset->setValue(60.0f);

  // Play: full ahead, then hard to starboard after twenty seconds.
  std::vector<std::string> stream;
  std::vector<size_t> frameOf;  // per datagram
  std::vector<Frame> frames;
  const int kFrames = 3000;  // 60 s of the game's clock at 1X, 50 frames a second
  for (int i = 0; i < kFrames + 5; ++i) {
    if (i == 1000) game.player.smmg->rudderset->setValue(35.0f);
    loop.runFrame(1.0f / 50.0f);
    const auto got = rx.drain();
    if (got.empty()) continue;
    frames.push_back(state());
    for (const auto& d : got) {
      stream.push_back(d);
      frameOf.push_back(frames.size() - 1);
    }
  }
  ASSERT_FALSE(stream.empty());

  // Every datagram one sentence with its checksum; sentences by kind, and the
  // frames of the AIS messages (a type 5 is complete at its last sentence).
  std::map<std::string, std::vector<std::pair<std::string, size_t>>> by;
  std::vector<size_t> aisFrames;
  std::string all;
  for (size_t i = 0; i < stream.size(); ++i) {
    const std::string& d = stream[i];
    ASSERT_TRUE(nmea::checksumValid(d)) << d;
    ASSERT_EQ(d.substr(d.size() - 2), "\r\n");
    ASSERT_EQ(d.find("\r\n"), d.size() - 2) << "one sentence per datagram: " << d;
    all += d;
    const auto f = fields(d);
    by[f[0]].push_back({d, frameOf[i]});
    if (f[0] == "AIVDM" || f[0] == "AIVDO") {
      if (f[1] == f[2]) aisFrames.push_back(frameOf[i]);
    }
  }
  // Once a second and five times a second, over the minute.
  EXPECT_NEAR(double(by["GPRMC"].size()), 60.0, 1.0);
  EXPECT_NEAR(double(by["IIHDT"].size()), 300.0, 2.0);
  for (const char* k : {"GPGGA", "GPVTG", "IIVHW", "IIRSA", "IIRPM"})
    EXPECT_EQ(by[k].size(), by["GPRMC"].size()) << k;
  EXPECT_EQ(by["IIROT"].size(), by["IIHDT"].size());
  EXPECT_EQ(by["IIDPT"].size(), by["GPRMC"].size());  // the sounder under the keel

  // The instruments gpsd does not decode, read here against the state.
  bool turned = false;
  for (const auto& [d, fi] : by["IIROT"]) {
    const Frame& f = frames[fi];
    EXPECT_NEAR(std::stod(fields(d)[1]), f.own.s.r * kDeg * 6.0, 0.051) << d;
    turned |= std::fabs(f.own.s.r) > 0.0f;
  }
  EXPECT_TRUE(turned);
  for (const auto& [d, fi] : by["IIRSA"])
    EXPECT_NEAR(std::stod(fields(d)[1]), frames[fi].own.rudder * kDeg, 0.051) << d;
  for (const auto& [d, fi] : by["IIRPM"]) {
    EXPECT_EQ(fields(d)[2], "0") << d;  // a single screw
    EXPECT_NEAR(std::stod(fields(d)[3]), frames[fi].own.rpm, 0.051) << d;
  }
  for (const auto& [d, fi] : by["IIVHW"]) {
    const Frame& f = frames[fi];
    EXPECT_NEAR(std::stod(fields(d)[5]), f.own.stw * kKnots, 0.0051) << d;
    const double h = geo.trueHeading(f.own.s.ψ, f.own.s.p.x, f.own.s.p.z);
    EXPECT_NEAR(wrapDiff(std::stod(fields(d)[1]), h, 360.0), 0.0, 0.051) << d;
  }
  for (const auto& [d, fi] : by["GPRMC"]) {
    // The game's clock: noon UTC on 21 June 2025 at the scene's start.
    const auto f = fields(d);
    const double t = frames[fi].own.clock;
    const double hms = std::stod(f[1]);
    const double secs = std::floor(hms / 10000) * 3600 +
                        std::fmod(std::floor(hms / 100), 100) * 60 + std::fmod(hms, 100);
    EXPECT_NEAR(secs - 12 * 3600.0, t, 0.011) << d;
    EXPECT_EQ(f[9], "210625");
  }

  if (!test::gpsdecodeInstalled()) GTEST_SKIP() << "gpsdecode (gpsd-clients) is not installed";
  const test::GpsdDecoded g = test::gpsdecode(all);

  // The fix, course and heading as gpsd reads them.
  std::map<std::string, size_t> next;
  const std::map<std::string, std::string> sentenceOf = {
      {"RMC", "GPRMC"}, {"GGA", "GPGGA"}, {"VTG", "GPVTG"}, {"HDT", "IIHDT"}};
  for (const test::GpsdRecord& r : g.nmea) {
    const auto& list = by[sentenceOf.at(r.kind)];
    const size_t i = next[r.kind]++;
    ASSERT_LT(i, list.size()) << r.line;
    const Frame& f = frames[list[i].second];
    const ShipState& s = f.own.s;
    const GeoPoint p = geo.toGeo(s.p.x, s.p.z);
    const double ms = s.sog * kKnots * 1852.0 / 3600.0;
    const double cog = geo.trueHeading(s.cog, s.p.x, s.p.z);
    if (r.kind == "RMC" || r.kind == "GGA") {
      EXPECT_NEAR(r.field("lat"), p.lat, 0.0051) << r.line;  // gpsd logs 0.01°
      EXPECT_NEAR(r.field("lon"), p.lon, 0.0051) << r.line;
    }
    if (r.kind == "RMC") {
      EXPECT_NEAR(r.field("speed"), ms, 0.008) << r.line;  // 0.005 kn and gpsd's 0.005 m/s
      EXPECT_NEAR(wrapDiff(r.field("track"), cog, 360.0), 0.0, 0.051) << r.line;
    }
    if (r.kind == "VTG") {
      EXPECT_NEAR(r.field("speed"), ms, 0.008) << r.line;  // 0.005 kn and gpsd's 0.005 m/s
      EXPECT_NEAR(wrapDiff(r.field("course(T)"), cog, 360.0), 0.0, 0.051) << r.line;
    }
    if (r.kind == "HDT") {
      EXPECT_NEAR(wrapDiff(r.field("heading"), geo.trueHeading(s.ψ, s.p.x, s.p.z), 360.0), 0.0,
                  0.051)
          << r.line;
    }
  }
  for (const auto& [kind, sentence] : sentenceOf)
    EXPECT_EQ(next[kind], by[sentence].size()) << kind << " sentences gpsd did not decode";

  // The AIS messages, every one decoded, held against the ship they name.
  ASSERT_EQ(g.ais.size(), aisFrames.size());
  std::map<int, std::string> names;  // MMSI → name, from the static data
  for (const nlohmann::json& m : g.ais)
    if (m["type"] == 5) names[m["mmsi"].get<int>()] = m["shipname"].get<std::string>();
  auto upper = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  };
  std::map<std::string, int> reports;
  for (size_t i = 0; i < g.ais.size(); ++i) {
    const nlohmann::json& m = g.ais[i];
    const Frame& f = frames[aisFrames[i]];
    const int mmsi = m["mmsi"].get<int>();
    const bool own = mmsi == int(NmeaOut::kOwnMmsi);
    ASSERT_TRUE(own || names.count(mmsi)) << m.dump();
    const ShipState* s = own ? &f.own.s : nullptr;
    for (const ShipState& o : f.others)
      if (!own && upper(o.name) == names[mmsi]) s = &o;
    ASSERT_NE(s, nullptr) << m.dump();
    if (m["type"] == 5) {
      if (own) {
        const ShipType& t = *findShipType("cargo");
        const double k = t.scale * 7.0 * kMetres;  // model metres at scale 1 → Earth metres
        EXPECT_EQ(m["shipname"], "CARGO SHIP");
        EXPECT_EQ(m["to_bow"].get<int>() + m["to_stern"].get<int>(), std::lround(7.0 * k));
        EXPECT_EQ(m["to_port"].get<int>() + m["to_starboard"].get<int>(), std::lround(t.B * k));
        EXPECT_NEAR(m["draught"].get<int>(), t.d * k * 10.0, 0.5);
      } else {
        const double length = 52.5 * kMetres;
        EXPECT_EQ(m["to_bow"].get<int>() + m["to_stern"].get<int>(), std::lround(length));
        EXPECT_LE(std::abs(m["to_bow"].get<int>() - m["to_stern"].get<int>()), 1);
      }
      EXPECT_FALSE(m["callsign"].get<std::string>().empty());
      continue;
    }
    ASSERT_EQ(m["type"], 1) << m.dump();
    ++reports[own ? "own" : names[mmsi]];
    const GeoPoint p = geo.toGeo(s->p.x, s->p.z);
    EXPECT_NEAR(m["lat"].get<double>(), p.lat * 600000.0, 0.51) << m.dump();
    EXPECT_NEAR(m["lon"].get<double>(), p.lon * 600000.0, 0.51) << m.dump();
    EXPECT_NEAR(m["speed"].get<double>(), s->sog * kKnots * 10.0, 0.51) << m.dump();
    EXPECT_NEAR(
        wrapDiff(m["course"].get<double>(), geo.trueHeading(s->cog, s->p.x, s->p.z) * 10, 3600.0),
        0.0, 0.51)
        << m.dump();
    EXPECT_NEAR(wrapDiff(m["heading"].get<double>(), geo.trueHeading(s->ψ, s->p.x, s->p.z), 360.0),
                0.0, 0.51)
        << m.dump();
    EXPECT_EQ(m["turn"].get<int>(), ais::encodeRot(s->r * kDeg * 6.0)) << m.dump();
  }
  // Every other ship, and the own ship, reported once a second.
  EXPECT_EQ(reports.size(), frames.back().others.size() + 1);
  for (const auto& [name, n] : reports) EXPECT_NEAR(double(n), 60.0, 1.0) << name;
}

TEST_F(NmeaStream, WhilePausedTheStandingPictureKeepsComing) {
  for (int i = 0; i < 100; ++i) loop.runFrame(1.0f / 50.0f);
  rx.drain();
  const float scale = scene.time().timeScale();
  scene.time().setTimeScale(0.0f);                            // what the settings panel does
  for (int i = 0; i < 150; ++i) loop.runFrame(1.0f / 50.0f);  // three real seconds
  std::vector<std::string> rmc;
  for (const std::string& d : rx.drain())
    if (d.rfind("$GPRMC", 0) == 0) rmc.push_back(d);
  ASSERT_NEAR(double(rmc.size()), 3.0, 1.0);
  for (const std::string& d : rmc) EXPECT_EQ(d, rmc.front());  // the clock stands still
  scene.time().setTimeScale(scale);
}

TEST_F(NmeaStream, ASendErrorCostsOneLineAndStopsTheOutput) {
  LogCapture log;
  // The limited broadcast address without Broadcast ON: the kernel refuses it.
  game.nmea.settings->commandLine.reset();
  game.nmea.sender->open({0xFFFFFFFFu, 10110}, false);
  for (int i = 0; i < 200; ++i) loop.runFrame(1.0f / 50.0f);
  int lines = 0;
  for (const std::string& l : log.lines()) lines += l.find("NMEA out: cannot send") == 0;
  EXPECT_EQ(lines, 1);
  EXPECT_FALSE(game.nmea.sender->isOpen());
  EXPECT_GT(scene.time().time(), 0.3);  // the game went on
  // Off and on again at a good address: the output comes back.
  game.nmea.settings->changenmeaout();
  game.nmea.settings->changenmeaout();
  EXPECT_TRUE(game.nmea.sender->isOpen());
  for (int i = 0; i < 60; ++i) loop.runFrame(1.0f / 50.0f);
  EXPECT_FALSE(rx.drain().empty());
}

}  // namespace
}  // namespace sh
