#include "game/NetView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sh {
namespace {

net::Snapshot snap(int64_t step, float x, float u = 0.0f) {
  net::Snapshot s;
  s.step = step;
  s.timeScale = 1.0f;
  s.ships.push_back({3, 0, x, 0.0f, 0.0f, u, 0.0f, 0.0f, 0.0f, 0.0f});
  return s;
}

TEST(NetView, OtherShipsAreDrawnBetweenTheSnapshotsAFewHundredthsBehind) {
  NetView view;
  view.add(snap(0, 0.0f), 0.0);
  view.add(snap(5, 10.0f), 0.1);
  view.add(snap(10, 20.0f), 0.2);
  view.add(snap(10, 99.0f), 0.25);  // a repeat of a step is ignored
  net::ShipState p;
  const struct {
    double now;
    float x;
  } cases[] = {{0.15, 0.0f}, {0.2, 5.0f}, {0.3, 15.0f}, {0.35, 20.0f}};
  for (const auto& c : cases) {
    ASSERT_TRUE(view.interpolated(3, c.now, p));
    EXPECT_NEAR(p.x, c.x, 1e-4f) << "at " << c.now;
  }
  EXPECT_FALSE(view.interpolated(4, 0.3, p)) << "a ship in no snapshot";
}

TEST(NetView, TheOwnShipIsReckonedAheadAndCorrectedWithoutAJump) {
  NetView view;
  view.add(snap(0, 0.0f, 10.0f), 0.0);
  net::ShipState p;
  ASSERT_TRUE(view.predicted(3, 0.05, p));
  EXPECT_NEAR(p.x, 0.5f, 1e-4f) << "10 m/s for 0.05 s";
  ASSERT_TRUE(view.predicted(3, 0.099, p));
  const float before = p.x;
  // The server has her 2 m further on than reckoned.
  view.add(snap(5, 3.0f, 10.0f), 0.1);
  ASSERT_TRUE(view.predicted(3, 0.1, p));
  EXPECT_NEAR(p.x, before, 0.02f) << "no jump where the snapshot lands";
  ASSERT_TRUE(view.predicted(3, 0.1 + NetView::kBlend * 2, p));
  EXPECT_NEAR(p.x, 3.0f + 10.0f * NetView::kBlend * 2, 0.01f) << "the correction has faded out";
  // A turning ship reckons round the arc.
  net::Snapshot turning = snap(10, 0.0f, 10.0f);
  turning.ships[0].r = 0.5f;
  view.add(turning, 1.0);
  for (int i = 0; i <= 50; ++i) view.predicted(3, 1.0 + 0.01 * i, p);
  EXPECT_NEAR(p.ψ, 0.25f, 1e-3f);
  EXPECT_GT(p.y, 0.5f) << "she has swung to starboard";
}

}  // namespace
}  // namespace sh
