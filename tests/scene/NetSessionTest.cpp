// The shared session's world and the server's rules, without sockets: a
// recording transport stands in for the WebSocket.
#include <gtest/gtest.h>

#include <map>

#include "scene/net/NetSession.h"
#include "scene/net/SessionServer.h"
#include "world/ShipMMG-NPC.h"

namespace sh {
namespace {

TEST(NetSession, AnOrderActsAtTheStepItIsStampedFor) {
  NetSession s({4, 1.0f, false});
  for (int i = 0; i < 5; ++i) s.tick();
  s.setConned(2, true);
  const float before = s.ship(2).targetRudderAngle;
  const int64_t at = s.step() + 10;
  ASSERT_TRUE(s.order({1, at, 2, 20.0f, 30.0f}));
  while (s.step() < at) {
    s.tick();
    EXPECT_EQ(s.ship(2).targetRudderAngle, before) << "at step " << s.step();
  }
  while (s.step() <= at) s.tick();
  EXPECT_FLOAT_EQ(s.ship(2).targetRudderAngle, 20.0f * kDeg2Rad);
  for (int i = 0; i < 200; ++i) s.tick();
  EXPECT_FLOAT_EQ(s.ship(2).rpm, 30.0f) << "the engine slews to the order";
  EXPECT_GT(s.ship(2).rudderangle, 0.3f);
  EXPECT_FLOAT_EQ(s.ship(1).rpm, 10.0f) << "the others keep their routes' revolutions";

  // Failures: the engine winds down whatever is ordered; a jammed rudder holds.
  s.control({net::Control::Kind::failure, 0.0f, 2, net::Failure::blackout});
  const float held = s.ship(2).targetRudderAngle;
  ASSERT_TRUE(s.order({2, s.step(), 2, -30.0f, 60.0f}));
  for (int i = 0; i < 200; ++i) s.tick();
  EXPECT_FLOAT_EQ(s.ship(2).rpm, 0.0f);
  EXPECT_FLOAT_EQ(s.ship(2).targetRudderAngle, held);
  net::Snapshot snap;
  s.snapshot(snap);
  EXPECT_EQ(snap.ships[2].flags, net::ShipState::kConned | net::ShipState::kEngineFailed |
                                     net::ShipState::kRudderJammed);

  // Paused, no step runs; the traffic off leaves only the conned ship.
  s.control({net::Control::Kind::pause, 1.0f, 0, net::Failure::none});
  const int64_t stopped = s.step();
  for (int i = 0; i < 20; ++i) s.tick();
  EXPECT_EQ(s.step(), stopped);
  s.control({net::Control::Kind::traffic, 0.0f, 0, net::Failure::none});
  s.snapshot(snap);
  ASSERT_EQ(snap.ships.size(), 1u);
  EXPECT_EQ(snap.ships[0].id, 2);
  EXPECT_TRUE(snap.paused);
  EXPECT_FALSE(snap.traffic);
}

TEST(NetSession, StepsTheSameFromTheSameOrders) {
  const auto run = [] {
    NetSession s({6, 1.0f, true});
    s.setConned(0, true);
    s.order({1, 20, 0, 25.0f, 40.0f});
    s.order({2, 300, 0, -10.0f, 20.0f});
    for (int i = 0; i < 600; ++i) s.tick();
    net::Snapshot snap;
    s.snapshot(snap);
    return snap;
  };
  EXPECT_EQ(run(), run());
}

TEST(NetSession, GoesOnFromItsKeyframe) {
  NetSession a({5, 1.0f, true});
  a.setConned(1, true);
  a.order({1, 10, 1, -25.0f, 50.0f});
  a.control({net::Control::Kind::failure, 0.0f, 3, net::Failure::rudder});
  for (int i = 0; i < 300; ++i) a.tick();
  net::Keyframe k;
  a.keyframe(k);
  k.code = "ABCD";
  const auto read = net::decodeKeyframe(net::encodeKeyframe(k));
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, k);

  NetSession b({5, 1.0f, true});
  ASSERT_TRUE(b.restore(*read));
  net::Snapshot sa, sb;
  EXPECT_TRUE(b.conned(1));
  for (int i = 0; i < 100; ++i) {
    a.tick();
    b.tick();
  }
  a.snapshot(sa);
  b.snapshot(sb);
  ASSERT_EQ(sa.ships.size(), sb.ships.size());
  EXPECT_EQ(sa.step, sb.step);
  for (std::size_t i = 0; i < sa.ships.size(); ++i) {
    EXPECT_NEAR(sa.ships[i].x, sb.ships[i].x, 0.05f) << i;
    EXPECT_EQ(sa.ships[i].flags, sb.ships[i].flags) << i;
    EXPECT_NEAR(sa.ships[i].ψ, sb.ships[i].ψ, 0.005f) << i;
    EXPECT_EQ(sa.ships[i].rpm, sb.ships[i].rpm) << i;
  }
  NetSession fewer({4, 1.0f, true});
  EXPECT_FALSE(fewer.restore(*read)) << "another ship count";
  auto bytes = net::encodeKeyframe(k);
  bytes[bytes.size() / 2] ^= 0xff;
  const auto bad = net::decodeKeyframe(bytes);
  EXPECT_TRUE(!bad || !(*bad == k)) << "a damaged keyframe is refused or reads otherwise";
}

// A transport that keeps what the rules send and close.
struct Wire {
  std::map<SessionServer::ConnId, std::vector<net::ServerMessage>> got;
  std::map<SessionServer::ConnId, std::string> closedWith;
  SessionServer::Transport transport() {
    return {[this](SessionServer::ConnId id, SessionServer::Bytes b) {
              got[id].push_back(*net::decodeServer(*b));
            },
            [this](SessionServer::ConnId id, SessionServer::Bytes last) {
              closedWith[id] = std::get<net::Bye>(*net::decodeServer(*last)).reason;
            }};
  }
  template <class T>
  const T* last(SessionServer::ConnId id) {
    for (auto it = got[id].rbegin(); it != got[id].rend(); ++it)
      if (const T* m = std::get_if<T>(&*it)) return m;
    return nullptr;
  }
};

TEST(SessionServer, CodesSecretsAndLimits) {
  Wire wire;
  SessionServerOptions o;
  o.maxSessions = 3;
  o.shipsPerSession = 2;
  SessionServer server(o, wire.transport());
  EXPECT_EQ(server.secret().size(), 16u);
  std::vector<std::string> codes;
  for (int i = 0; i < 4; ++i) codes.push_back(server.openSession());
  EXPECT_EQ(codes[3], "") << "past the session limit";
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(codes[static_cast<std::size_t>(i)].size(), 4u);
    EXPECT_EQ(codes[static_cast<std::size_t>(i)].find_first_of("01IO"), std::string::npos);
  }
  EXPECT_NE(codes[0], codes[1]);

  const auto send = [&](SessionServer::ConnId id, const net::ClientMessage& m) {
    server.message(id, net::encode(m), 0.0);
  };
  for (SessionServer::ConnId id = 1; id <= 6; ++id) server.opened(id);
  send(1, net::Join{codes[0], net::Role::bridge, -1, ""});
  send(2, net::Join{codes[0], net::Role::bridge, -1, ""});
  send(3, net::Join{codes[0], net::Role::bridge, -1, ""});
  send(4, net::Join{"ZZZZ", net::Role::bridge, -1, ""});
  send(5, net::Join{codes[0], net::Role::instructor, -1, "guess"});
  send(6, net::Join{codes[0], net::Role::instructor, -1, server.secret()});
  EXPECT_EQ(wire.last<net::Welcome>(1)->ship, 0);
  EXPECT_EQ(wire.last<net::Welcome>(2)->ship, 1);
  EXPECT_EQ(wire.closedWith[3], "no free ship");
  EXPECT_EQ(wire.closedWith[4], "no such session");
  EXPECT_EQ(wire.closedWith[5], "wrong instructor secret");
  EXPECT_EQ(wire.last<net::Welcome>(6)->ship, -1);
  EXPECT_NE(wire.last<net::Welcome>(1)->token, wire.last<net::Welcome>(2)->token);
  EXPECT_TRUE(wire.last<net::Snapshot>(6)) << "caught up at once on joining";
  EXPECT_EQ(server.clientCount(), 3);
}

}  // namespace
}  // namespace sh
