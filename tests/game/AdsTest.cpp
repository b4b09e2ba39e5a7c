// The advert pacing over our tip cards: the 60-second real-time gate, the
// "ads" count, a due advert that is not loaded, and the reload after every
// close or show failure.
#include "game/Ads.h"

#include <gtest/gtest.h>

#include "game/ShipHandlingTips.h"
#include "platform/core/Log.h"
#include "platform/services/Advertising.h"
#include "platform/services/DeferredCalls.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/TipCards.h"
#include "platform/ui/Widget.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

class AdsTest : public test::SceneFixture {
 protected:
  DeferredCalls calls{scene};
  TipCards cards{calls, shipHandlingTips()};
  PreferencesStore prefs;
  Ads* ads = nullptr;

  void SetUp() override {
    setTimeScale(0.1f);
    ads = scene.addComponent<Ads>(scene.createNode("Ads"));
    ads->sdk = &cards;
    ads->prefs = &prefs;
    ads->adUnitId = TipCards::kAdUnit;
  }
  // Real time runs on in frames of a third of a second (the loop's longest).
  void until(double realSeconds) {
    while (scene.time().realtimeSinceStartup() + 1e-6 < realSeconds) {
      const double left = realSeconds - scene.time().realtimeSinceStartup();
      loop.runFrame(static_cast<float>(std::min(left, 1.0 / 3.0)));
    }
  }
  // A restart: the gate, then the time scale set again as the restart's end does.
  void restart() {
    ads->ad();
    setTimeScale(0.1f);
  }
  Node* card() const { return scene.find("InterstitialCard"); }
  void closeCard() {
    Node* c = card();
    ASSERT_NE(c, nullptr);
    c->findDescendant("close")->getComponent<Button>()->click();
    frames(2);  // the close event comes a frame later
  }
};

TEST_F(AdsTest, PacingTable) {
  frames(2);
  ASSERT_NE(ads->interstitial, nullptr);  // loaded at start, a frame later

  until(59.0);
  restart();
  EXPECT_EQ(card(), nullptr);
  EXPECT_EQ(prefs.getInt("ads"), 0);

  until(61.0);
  ads->ad();
  EXPECT_EQ(scene.time().timeScale(), 0.0f);  // paused for the advert
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(prefs.getInt("ads"), 1);
  setTimeScale(0.1f);

  until(70.0);
  closeCard();
  EXPECT_NEAR(ads->timelastad, 70.0f, 0.05f);
  EXPECT_EQ(cards.loads(), 2);  // a new one is loaded at once
  frames(1);
  ASSERT_NE(ads->interstitial, nullptr);

  until(100.0);  // 30 s after the close
  restart();
  EXPECT_EQ(card(), nullptr);
  EXPECT_EQ(prefs.getInt("ads"), 1);

  until(131.0);  // 61 s after the close
  restart();
  EXPECT_NE(card(), nullptr);
  EXPECT_EQ(prefs.getInt("ads"), 2);
}

TEST_F(AdsTest, AFailedLoadSkipsTheAdvertAndLoadsAgain) {
  cards.failNextLoads = 1;
  LogCapture log;
  frames(2);
  EXPECT_EQ(ads->interstitial, nullptr);
  EXPECT_TRUE(log.contains("interstitial ad failed to load an ad with error : "));
  EXPECT_EQ(cards.loads(), 1);  // no new load until a restart finds nothing

  until(61.0);
  restart();
  EXPECT_EQ(prefs.getInt("ads"), 1);
  EXPECT_EQ(card(), nullptr);
  EXPECT_EQ(cards.loads(), 2);
  EXPECT_EQ(ads->timelastad, 0.0f);  // not moved: the next restart tries again
  frames(2);
  ASSERT_NE(ads->interstitial, nullptr);

  restart();
  EXPECT_EQ(prefs.getInt("ads"), 2);
  EXPECT_NE(card(), nullptr);
}

TEST_F(AdsTest, AShowFailureCountsAsTheEndOfAnAdvert) {
  frames(2);
  until(61.0);
  cards.failNextShows = 1;
  restart();
  EXPECT_EQ(card(), nullptr);
  EXPECT_EQ(prefs.getInt("ads"), 1);
  frames(2);  // the failure arrives
  EXPECT_NEAR(ads->timelastad, 61.0f, 0.05f);
  EXPECT_EQ(cards.loads(), 2);
  until(90.0);
  restart();
  EXPECT_EQ(prefs.getInt("ads"), 1);  // within 60 s of the failure
}

TEST_F(AdsTest, NoAdsClosesTheGate) {
  frames(2);
  ads->noads = true;
  until(61.0);
  restart();
  EXPECT_EQ(card(), nullptr);
  EXPECT_EQ(prefs.getInt("ads"), 0);
}

// What the consent form says DECLINE changes: no tip cards, none counted;
// AGREE lets them come again.
TEST_F(AdsTest, ADeclinedConsentShowsNoTipCards) {
  frames(2);
  prefs.setInt(LocalConsent::kKey, LocalConsent::kDeclined);
  until(61.0);
  restart();
  EXPECT_EQ(card(), nullptr);
  EXPECT_EQ(prefs.getInt("ads"), 0);
  EXPECT_FLOAT_EQ(scene.time().timeScale(), 0.1f);
  prefs.setInt(LocalConsent::kKey, LocalConsent::kAgreed);
  ads->ad();
  EXPECT_NE(card(), nullptr);
  EXPECT_EQ(prefs.getInt("ads"), 1);
}

}  // namespace
}  // namespace sh
