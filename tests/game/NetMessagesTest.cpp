#include "game/NetMessages.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace sh::net {
namespace {

using json = nlohmann::json;

std::vector<uint8_t> cbor(json j) {
  return json::to_cbor(j);
}

TEST(NetMessages, EveryKindReadsBackAsWritten) {
  const std::vector<ClientMessage> client = {
      Join{"K7QM", Role::instructor, -1, "f00d"},
      Join{"K7QM", Role::bridge, 3, ""},
      Order{7, 1234567890123, 5, -35.0f, 80.5f},
      Control{Control::Kind::tide, -1.5f, 0, Failure::none},
      Control{Control::Kind::failure, 0.0f, 4, Failure::blackout},
      Control{Control::Kind::pause, 1.0f, 0, Failure::none},
  };
  for (const ClientMessage& m : client) {
    const auto bytes = encode(m);
    EXPECT_LE(bytes.size(), kMaxClientMessageBytes);
    const auto back = decodeClient(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, m);
    EXPECT_FALSE(decodeServer(bytes)) << "a client's message is no server's";
  }
  Snapshot s{99, true, false, 1.0f, 4.0f, {}};
  for (int i = 0; i < kMaxShips; ++i)
    s.ships.push_back({i, ShipState::kConned, 1e5f + i, -3.25f, 6.28f, 5, 0.5f, -0.01f, 35, -80});
  const std::vector<ServerMessage> server = {Welcome{"K7QM", Role::bridge, 2, "abc", 50}, s,
                                             Bye{"order for another ship"}};
  for (const ServerMessage& m : server) {
    const auto bytes = encode(m);
    EXPECT_LE(bytes.size(), kMaxServerMessageBytes);
    const auto back = decodeServer(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, m);
  }
}

TEST(NetMessages, RefusesWhatIsOutOfShapeOrRange) {
  const json order = {{"v", 1}, {"t", "order"}, {"q", 1},   {"s", 10},
                      {"i", 0}, {"d", 5.0},     {"n", 40.0}};
  ASSERT_TRUE(decodeClient(cbor(order)));
  const auto with = [&](const char* key, json value) {
    json j = order;
    if (value.is_discarded())
      j.erase(key);
    else
      j[key] = value;
    return cbor(j);
  };
  const std::vector<std::pair<const char*, json>> bad = {
      {"v", 2},                                        // another version
      {"v", json(json::value_t::discarded)},           // no version
      {"t", "steer"},                                  // unknown kind
      {"d", 36.0},                                     // rudder past hard over
      {"d", std::numeric_limits<double>::infinity()},  // not finite
      {"d", std::nan("")},
      {"d", "5"},  // wrong type
      {"n", -201.0},
      {"i", kMaxShips},                       // no such ship
      {"s", -1},                              // a step before the start
      {"q", 4294967296LL},                    // past the sequence's range
      {"n", json(json::value_t::discarded)},  // missing field
  };
  for (const auto& [key, value] : bad)
    EXPECT_FALSE(decodeClient(with(key, value))) << key << " = " << value.dump();

  json join = {{"v", 1}, {"t", "join"}, {"c", "AB\nCD"}, {"r", 0}, {"i", -1}, {"k", ""}};
  EXPECT_FALSE(decodeClient(cbor(join))) << "control characters in a code";
  join["c"] = "ABCDEFGHI";
  EXPECT_FALSE(decodeClient(cbor(join))) << "a code past its length";

  EXPECT_FALSE(decodeClient({})) << "empty";
  EXPECT_FALSE(decodeClient(cbor(json::array({1, 2})))) << "not a map";
  auto big = cbor({{"v", 1},
                   {"t", "join"},
                   {"c", ""},
                   {"r", 0},
                   {"i", -1},
                   {"k", std::string(kMaxClientMessageBytes, 'a')}});
  EXPECT_FALSE(decodeClient(big)) << "past the size bound";
  auto truncated = cbor(order);
  truncated.pop_back();
  EXPECT_FALSE(decodeClient(truncated));
  // Nesting a few hundred levels deep in a small message stops at once.
  std::vector<uint8_t> deep(400, 0x81);
  deep.push_back(0x01);
  EXPECT_FALSE(decodeClient(deep));
  EXPECT_FALSE(decodeServer(deep));

  json snap = {{"v", 1},
               {"t", "snap"},
               {"s", 1},
               {"p", false},
               {"f", true},
               {"w", 0.0},
               {"e", 3.0},
               {"h", 0.1},
               {"k", json::array({json::array({0, 1, 0, 0, 0, 0, 0, 0, 0, 0})})}};
  ASSERT_TRUE(decodeServer(cbor(snap)));
  snap["k"][0][1] = 16;
  EXPECT_FALSE(decodeServer(cbor(snap))) << "unknown flags";
  snap["k"][0] = json::array({0, 1, 0, 0});
  EXPECT_FALSE(decodeServer(cbor(snap))) << "a short ship record";
}

}  // namespace
}  // namespace sh::net
