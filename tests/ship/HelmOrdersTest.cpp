// The telegraph, rudder and thruster stops as pure functions of an order and
// its range: no slider, no scene.
#include "ship/HelmOrders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sh {
namespace {

using V = std::vector<float>;

// Steps `times` times from `from` and records each order reached.
template <class F>
V walk(float from, int times, F next) {
  V seen;
  for (int i = 0; i < times; ++i) seen.push_back(from = next(from));
  return seen;
}

TEST(HelmStops, EngineTelegraphThroughItsNineStops) {
  const OrderRange r75{-75, 75}, r80{-80, 80};
  auto up = [](OrderRange r) { return [r](float v) { return nextEngineStop(v, r, +1); }; };
  auto down = [](OrderRange r) { return [r](float v) { return nextEngineStop(v, r, -1); }; };
  EXPECT_EQ(walk(0, 5, up(r75)), (V{15, 25, 38, 75, 75}));  // 37.5 to the even 38
  EXPECT_EQ(walk(75, 9, down(r75)), (V{38, 25, 15, 0, -15, -25, -38, -75, -75}));
  EXPECT_EQ(walk(0, 4, up(r80)), (V{16, 27, 40, 80}));  // 26.67 rounded
  EXPECT_EQ(walk(80, 4, down(r80)), (V{40, 27, 16, 0}));
}

TEST(HelmStops, AnOrderBetweenStopsGoesToTheNextOne) {
  struct Case {
    float from, up, down;
  };
  const OrderRange r{-75, 75};
  for (const Case c : {Case{10, 15, 0}, Case{-10, 0, -15}, Case{30, 38, 25}, Case{50, 75, 38},
                       Case{-50, -38, -75}, Case{1, 15, 0}, Case{37, 38, 25}, Case{38, 75, 25}}) {
    EXPECT_EQ(nextEngineStop(c.from, r, +1), c.up) << c.from;
    EXPECT_EQ(nextEngineStop(c.from, r, -1), c.down) << c.from;
  }
}

TEST(HelmStops, RudderTenDegreesOrToTheNextMultiple) {
  struct Case {
    float from, port, stbd;
  };
  for (const Case c : {Case{-35, -40, -30}, Case{40, 30, 40}, Case{-40, -40, -30}, Case{0, -10, 10},
                       Case{5, 0, 10}, Case{30, 20, 40}, Case{-21, -30, -20}}) {
    EXPECT_EQ(nextRudderStop(c.from, -1), c.port) << c.from;
    EXPECT_EQ(nextRudderStop(c.from, +1), c.stbd) << c.from;
  }
}

TEST(HelmStops, ThrusterThroughItsSevenStops) {
  auto sb = [](OrderRange r) { return [r](float v) { return nextThrusterStop(v, r, +1); }; };
  auto port = [](OrderRange r) { return [r](float v) { return nextThrusterStop(v, r, -1); }; };
  EXPECT_EQ(walk(0, 4, sb({-200, 200})), (V{67, 133, 200, 200}));
  EXPECT_EQ(walk(200, 7, port({-200, 200})), (V{133, 67, 0, -67, -133, -200, -200}));
  EXPECT_EQ(walk(0, 3, sb({-300, 300})), (V{100, 200, 300}));
  EXPECT_EQ(nextThrusterStop(150, {-300, 300}, -1), 100);
}

TEST(HelmStops, TakingAnOrderClampsAndRoundsHalvesToEven) {
  const OrderRange r{-40, 40};
  EXPECT_EQ(r.take(12.5f), 12);
  EXPECT_EQ(r.take(13.5f), 14);
  EXPECT_EQ(r.take(-4.5f), -4);
  EXPECT_EQ(r.take(-45), -40);
  EXPECT_EQ(r.take(1e9f), 40);
  EXPECT_EQ(r.take(NAN), -40);  // no number: the range's low end, as a slider takes it
}

}  // namespace
}  // namespace sh
