// The lock's four gates under the game manager's toggles: an opening needs
// the partner red, a closing is never refused, a fresh motion cannot be
// toggled for 0.1 s, a paused gate still arrives but stays orange, and a gate
// missing from the scene is logged once at start and leaves the rest working.
#include <gtest/gtest.h>

#include "game/gamemanager.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "support/SceneFixture.h"
#include "world/movesluis.h"

namespace sh {
namespace {

class LockInterlockTest : public test::SceneFixture {
 protected:
  gamemanager* gm = nullptr;
  movesluis* lo = nullptr;
  movesluis* ro = nullptr;
  movesluis* lb = nullptr;
  movesluis* rb = nullptr;

  movesluis* gate(const char* name, float closed) {
    Node* parent = scene.createNode(std::string(name) + " Parent");
    Node* n = scene.createNode(name, parent);
    n->setLocalPosition({0.5f, 1.0f, closed});
    auto* m = scene.addComponent<movesluis>(n);
    m->licht = scene.addComponent<Sprite>(scene.createNode("light", n));
    m->licht->color = m->red;
    m->target = closed;
    m->setEnabled(false);
    return m;
  }
  void SetUp() override {
    setTimeScale(1.0f);
    lo = gate("lo", movesluis::kLowerClosed);
    ro = gate("ro", movesluis::kLowerClosed);
    lb = gate("lb", movesluis::kUpperClosed);
    rb = gate("rb", movesluis::kUpperClosed);
    gm = scene.addComponent<gamemanager>(scene.createNode("GameManager"));
    gm->gates.sluislo = lo;
    gm->gates.sluisro = ro;
    gm->gates.sluislb = lb;
    gm->gates.sluisrb = rb;
    frames(1);
  }
  static float z(const movesluis* g) { return g->node().localPosition().z; }
  static Color light(const movesluis* g) { return g->licht->color; }
  // Simulated seconds in frames of 1/50 s.
  void seconds(float s) { frames(static_cast<int>(s * 50.0f + 0.5f)); }
};

TEST_F(LockInterlockTest, OpeningWithThePartnerRedSlidesTheGateOpenAndShowsGreen) {
  gm->opensluislo();
  EXPECT_EQ(light(lo), lo->orange);
  EXPECT_FLOAT_EQ(lo->target, movesluis::kLowerOpen);
  EXPECT_TRUE(lo->enabled());
  seconds(0.1f);  // it starts slowly: a growing fraction of what is left
  EXPECT_GT(z(lo), movesluis::kLowerClosed + 0.5f);
  EXPECT_LT(z(lo), movesluis::kLowerOpen - 0.5f);
  EXPECT_EQ(light(lo), lo->orange);
  seconds(1.0f);
  EXPECT_NEAR(z(lo), movesluis::kLowerOpen, 0.05f);
  EXPECT_EQ(light(lo), lo->green);
  EXPECT_FALSE(lo->enabled());
  // Only Z moves.
  EXPECT_FLOAT_EQ(lo->node().localPosition().x, 0.5f);
  EXPECT_FLOAT_EQ(lo->node().localPosition().y, 1.0f);

  // The upper pair opens the other way and is not held by the lower one.
  gm->opensluisrb();
  seconds(1.1f);
  EXPECT_NEAR(z(rb), movesluis::kUpperOpen, 0.05f);
  EXPECT_EQ(light(rb), rb->green);
}

// The partner open (green) or still opening (orange): the opening is
// refused, the light not touched, the gate settles closed and shows red.
TEST_F(LockInterlockTest, AnOpeningIsRefusedWhileThePartnerIsNotRed) {
  for (float partnerSeconds : {1.1f, 0.3f}) {
    SCOPED_TRACE(partnerSeconds);
    gm->opensluislo();
    seconds(partnerSeconds);
    gm->opensluisro();
    EXPECT_EQ(light(ro), ro->red);
    EXPECT_FLOAT_EQ(ro->target, movesluis::kLowerClosed);
    EXPECT_TRUE(ro->enabled());  // armed: settles where it is going
    seconds(1.1f);
    EXPECT_FLOAT_EQ(z(ro), movesluis::kLowerClosed);
    EXPECT_EQ(light(ro), ro->red);
    EXPECT_FALSE(ro->enabled());
    // Closing is never refused: both back to red for the next case.
    gm->opensluislo();
    seconds(1.1f);
    EXPECT_EQ(light(lo), lo->red);
    EXPECT_NEAR(z(lo), movesluis::kLowerClosed, 0.05f);
  }
}

TEST_F(LockInterlockTest, AToggleInTheFirstTenthOfASecondIsIgnoredAndLaterReverses) {
  gm->opensluislb();
  frames(3);  // 0.06 s: t = 0.94
  gm->opensluislb();
  EXPECT_FLOAT_EQ(lb->target, movesluis::kUpperOpen);
  EXPECT_NEAR(lb->t, 0.94f, 1e-4f);
  frames(3);  // 0.12 s: t = 0.88
  const float from = z(lb);
  ASSERT_LT(from, movesluis::kUpperClosed);
  gm->opensluislb();
  EXPECT_FLOAT_EQ(lb->target, movesluis::kUpperClosed);
  EXPECT_FLOAT_EQ(lb->t, 1.0f);
  EXPECT_EQ(light(lb), lb->orange);
  seconds(1.1f);
  EXPECT_NEAR(z(lb), movesluis::kUpperClosed, 0.05f);
  EXPECT_EQ(light(lb), lb->red);
}

TEST_F(LockInterlockTest, APausedGateReachesItsTargetButStaysOrange) {
  gm->opensluisro();
  seconds(0.3f);
  setTimeScale(0.0f);
  frames(200);
  EXPECT_NEAR(z(ro), movesluis::kLowerOpen, 1e-3f);
  EXPECT_EQ(light(ro), ro->orange);
  EXPECT_TRUE(ro->enabled());
  setTimeScale(1.0f);
  seconds(0.8f);
  EXPECT_EQ(light(ro), ro->green);
  EXPECT_FALSE(ro->enabled());
}

TEST_F(LockInterlockTest, AMissingGateIsLoggedAtStartAndTheOthersWork) {
  LogCapture log;
  auto* g2 = scene.addComponent<gamemanager>(scene.createNode("GameManager 2"));
  g2->gates.sluislo = lo;
  g2->gates.sluisro = ro;
  g2->gates.sluislb = lb;
  frames(1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("sluisrb"));
  g2->opensluisrb();  // nothing to move
  g2->opensluislb();  // its partner is missing, so nothing holds it closed
  seconds(1.1f);
  EXPECT_EQ(light(lb), lb->green);
  g2->opensluislo();
  seconds(1.1f);
  EXPECT_EQ(light(lo), lo->green);
}

}  // namespace
}  // namespace sh
