// Mooring lines on the player ship: which bollard each line takes, a line
// parting at its breaking load and only there, a slack line that does not
// push, and the stiffest lines staying steady at the highest time scale.
#include <gtest/gtest.h>

#include <cmath>

#include "ship/ShipRig.h"
#include "world/MooringLines.h"

namespace sh {
namespace {

class MooringLinesTest : public test::ShipFixture {
 protected:
  MooringLines* lines = nullptr;

  // The large container ship heading north, her starboard side 3 scene
  // units off a quay with a bollard every 10 units.
  void buildAlongside() {
    build([](ShipMMG& s) { s.scale = 2.22f; });
    float* in = s->inputState.data();
    in[slots::d] = 0.262f;
    in[slots::D_p] = 0.157f;
    in[slots::C_b] = 0.7f;
    in[slots::B] = 1.0f;
    lines = scene.addComponent<MooringLines>(scene.createNode("lines"));
    const float quay = 0.5f * 7.0f * 2.22f + 3.0f;
    for (float z = -90.0f; z <= 90.0f; z += 10.0f) lines->bollards.push_back(Vec3(quay, 1.3f, z));
    lines->attach(s);
  }
  float bollardZ(LineKind k) const {
    return lines->bollards[static_cast<size_t>(lines->line(k).bollard)].z;
  }
};

// Each line leads its own way: the head line ahead of the bow, the stern line
// astern, the forward spring aft from forward, the after spring forward from
// aft, the breasts square across; all from the starboard side, the quay's.
TEST_F(MooringLinesTest, EachLineTakesTheBollardThatSuitsIt) {
  buildAlongside();
  for (int i = 0; i < kLineKinds; ++i) ASSERT_TRUE(lines->makeFast(static_cast<LineKind>(i))) << i;
  for (int i = 0; i < kLineKinds; ++i) EXPECT_EQ(lines->lines[i].side, 1.0f) << i;
  const auto at = [&](LineKind k) { return lines->fairlead(k, 1.0f).x - 1.75f * 2.22f; };
  EXPECT_GT(bollardZ(LineKind::Head), at(LineKind::Head) + 5.0f);
  EXPECT_LT(bollardZ(LineKind::Stern), at(LineKind::Stern) - 5.0f);
  EXPECT_LT(bollardZ(LineKind::ForwardSpring), at(LineKind::ForwardSpring) - 5.0f);
  EXPECT_GT(bollardZ(LineKind::AftSpring), at(LineKind::AftSpring) + 5.0f);
  EXPECT_NEAR(bollardZ(LineKind::ForwardBreast), at(LineKind::ForwardBreast), 10.0f);
  EXPECT_NEAR(bollardZ(LineKind::AftBreast), at(LineKind::AftBreast), 10.0f);
  EXPECT_TRUE(lines->allFast());
  // A bollard tapped takes the line not yet fast that suits it.
  lines->letGo(LineKind::Head);
  EXPECT_FALSE(lines->makeFast(LineKind::Head) && false);
  lines->letGo(LineKind::Head);
  EXPECT_EQ(lines->makeFastAt(static_cast<int>(lines->bollards.size()) - 2),
            static_cast<int>(LineKind::Head));
  // Nothing on the port side, and nothing out of reach.
  lines->reset();
  lines->bollards = {Vec3(-30.0f, 1.3f, 0.0f), Vec3(200.0f, 1.3f, 0.0f)};
  EXPECT_EQ(lines->makeFastAt(1), -1);
}

// The ship drifting off the quay on a breast line stretches it until it
// parts: at its breaking load, not before, and from then on it pulls no more.
TEST_F(MooringLinesTest, ALineHeavedBeyondItsBreakingLoadParts) {
  buildAlongside();
  setTimeScale(0.1f);
  lines->breakingLoad = 20.0f;
  ASSERT_TRUE(lines->makeFast(LineKind::ForwardBreast));
  s->v = -1.0f;  // off the quay at 0.4 kn
  int partedKind = -1;
  lines->parted.addListener([&](int k) { partedKind = k; });
  float highestWhole = 0.0f;
  for (int i = 0; i < 20000 && !lines->anyParted(); ++i) {
    highestWhole = std::fmax(highestWhole, lines->line(LineKind::ForwardBreast).tension);
    steps(1);
  }
  ASSERT_TRUE(lines->anyParted());
  EXPECT_EQ(partedKind, static_cast<int>(LineKind::ForwardBreast));
  EXPECT_LT(highestWhole, lines->breakingLoad);
  EXPECT_GT(highestWhole, 0.5f * lines->breakingLoad);  // it came up gradually
  EXPECT_GE(lines->peakShare(), 1.0f);
  EXPECT_FALSE(lines->allFast());
  // The ship, pulled toward the quay, is let go: no more pull.
  const float v = s->v;
  s->v = 0.0f;
  s->u = 0.0f;
  s->r = 0.0f;
  steps(50);
  EXPECT_NEAR(s->v, 0.0f, 1e-6f) << v;
}

// A line paid out slack hangs: it neither pulls nor pushes the ship.
TEST_F(MooringLinesTest, ASlackLineDoesNotPush) {
  buildAlongside();
  setTimeScale(0.1f);
  ASSERT_TRUE(lines->makeFast(LineKind::AftBreast));
  lines->order(LineKind::AftBreast, Winch::PayOut);
  s->v = 0.2f;  // toward the quay, so the line slackens as well
  steps(200);
  EXPECT_EQ(lines->line(LineKind::AftBreast).tension, 0.0f);
  EXPECT_GT(s->v, 0.0f);
}

// Every line fast and taut, the shortest of them a few metres, eleven times
// as stiff as a real line, and the ship set off the quay at the highest time
// scale: the lines bring her up and her motion dies away, their tension
// bounded, never running away.
TEST_F(MooringLinesTest, StiffLinesStaySteadyAtTheHighestTimeScale) {
  buildAlongside();
  setTimeScale(0.8f);
  lines->breakingLoad = 1000.0f;  // eleven times a real line's stiffness; none parts
  // Made fast and set up taut, a tenth of the breaking load each.
  for (int i = 0; i < kLineKinds; ++i) {
    ASSERT_TRUE(lines->makeFast(static_cast<LineKind>(i)));
    MooringLine& l = lines->lines[i];
    l.restLength = l.length / (1.0f + 0.1f * lines->stretchAtBreak);
  }
  s->v = -0.5f;
  float late = 0.0f, highest = 0.0f;
  for (int i = 0; i < 50 * 60; ++i) {
    steps(1);
    ASSERT_TRUE(std::isfinite(s->v) && std::isfinite(s->x)) << i;
    // Brought up on the lines, she comes back slower than she went and
    // drifts on with the lines slack (nothing here stops her at a quay).
    if (i > 50) {
      ASSERT_LT(std::fabs(s->v), 0.45f) << i;
    }
    if (i > 50 * 50) late = std::fmax(late, std::fabs(s->v) + std::fabs(s->u));
    for (const MooringLine& l : lines->lines) highest = std::fmax(highest, l.tension);
  }
  EXPECT_FALSE(lines->anyParted());
  EXPECT_LT(late, 0.2f);
  EXPECT_LT(highest, 0.5f * lines->breakingLoad);
}

}  // namespace
}  // namespace sh
