// Our own advertising, consent and app services: completions come on a later
// frame, never inside the call; failures on request run the error paths; the
// tip card and the consent form are full-screen canvases with working buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/DeferredCalls.h"
#include "platform/services/LocalAppServices.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/TipCards.h"
#include "platform/ui/Widget.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

// Cards go round their tips; the game's own texts live above the platform.
constexpr TipText kTips[] = {{"First", "one"},   {"Second", "two"}, {"Third", "three"},
                             {"Fourth", "four"}, {"Fifth", "five"}, {"Sixth", "six"}};

class ServicesTest : public test::SceneFixture {
 protected:
  DeferredCalls calls{scene};
  PreferencesStore prefs;

  void later() { frames(2); }
  Button* buttonIn(Node* root, const char* name) {
    Node* n = root ? root->findDescendant(name) : nullptr;
    return n ? n->getComponent<Button>() : nullptr;
  }
};

// Posted between frames (a tap on the HUD), a call waits for the end of the
// frame after the next; posted inside a frame, for the end of the next one.
TEST_F(ServicesTest, CallsRunAtTheEndOfALaterFrame) {
  std::vector<long> ranAt;
  auto record = [&] { ranAt.push_back(scene.time().frameCount()); };
  calls.post(record);
  frames(1);
  EXPECT_TRUE(ranAt.empty());
  frames(1);
  ASSERT_EQ(ranAt.size(), 1u);
  // From inside a frame's end (a completion that starts a new request).
  calls.post([&] { calls.post(record); });
  frames(2);
  EXPECT_EQ(ranAt.size(), 1u);
  frames(1);
  ASSERT_EQ(ranAt.size(), 2u);
  EXPECT_EQ(ranAt[1], ranAt[0] + 3);
  calls.post(record, 3);
  frames(3);
  EXPECT_EQ(ranAt.size(), 2u);
  frames(1);
  EXPECT_EQ(ranAt.size(), 3u);
  EXPECT_EQ(calls.pending(), 0u);
}

TEST_F(ServicesTest, ATipCardLoadsLaterShowsAndClosesLater) {
  TipCards ads(calls, kTips, 4);
  std::shared_ptr<InterstitialAd> ad;
  ads.loadInterstitial(TipCards::kAdUnit, {},
                       [&](std::shared_ptr<InterstitialAd> a, const AdError* e) {
                         EXPECT_EQ(e, nullptr);
                         ad = std::move(a);
                       });
  EXPECT_EQ(ad, nullptr);
  later();
  ASSERT_NE(ad, nullptr);
  EXPECT_TRUE(ad->canShowAd());
  int opened = 0, closed = 0;
  ad->onAdFullScreenContentOpened.addListener([&] { ++opened; });
  ad->onAdFullScreenContentClosed.addListener([&] { ++closed; });

  ad->show();
  Node* card = scene.find("InterstitialCard");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(ads.showing(), card);
  EXPECT_EQ(card->getComponent<Canvas>()->drawOrder, TipCards::kDrawOrder);
  EXPECT_FALSE(ad->canShowAd());
  Node* tip = card->findDescendant("topic");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->getComponent<Text>()->text, kTips[4].topic);
  EXPECT_EQ(opened, 0);
  later();
  EXPECT_EQ(opened, 1);

  buttonIn(card, "close")->click();
  EXPECT_EQ(closed, 0);
  later();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(scene.find("InterstitialCard"), nullptr);
  EXPECT_EQ(ads.showing(), nullptr);
}

TEST_F(ServicesTest, TipCardFailuresArriveLater) {
  TipCards ads(calls, kTips);
  std::string error;
  bool called = false;
  auto load = [&](const std::string& unit) {
    called = false;
    ads.loadInterstitial(unit, {}, [&](std::shared_ptr<InterstitialAd> a, const AdError* e) {
      called = true;
      EXPECT_EQ(a, nullptr);
      error = e ? e->message : "";
    });
    EXPECT_FALSE(called);
    later();
    EXPECT_TRUE(called);
  };
  load("someone-elses-unit");
  EXPECT_NE(error.find("someone-elses-unit"), std::string::npos);
  ads.failNextLoads = 1;
  load(TipCards::kAdUnit);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ads.loads(), 2);

  // A show failure: no card, the failed event on a later frame.
  std::shared_ptr<InterstitialAd> ad;
  ads.loadInterstitial(TipCards::kAdUnit, {},
                       [&](std::shared_ptr<InterstitialAd> a, const AdError*) { ad = a; });
  later();
  ASSERT_NE(ad, nullptr);
  int failed = 0;
  ad->onAdFullScreenContentFailed.addListener([&](const AdError&) { ++failed; });
  ads.failNextShows = 1;
  ad->show();
  EXPECT_EQ(scene.find("InterstitialCard"), nullptr);
  later();
  EXPECT_EQ(failed, 1);
  // A destroyed advert cannot be shown either.
  ad->destroy();
  EXPECT_FALSE(ad->canShowAd());
}

TEST_F(ServicesTest, ConsentIsRequiredUntilAnsweredAndTheAnswerIsStored) {
  struct Case {
    const char* button;
    int stored;
  };
  for (const Case& c :
       {Case{"agree", LocalConsent::kAgreed}, Case{"decline", LocalConsent::kDeclined}}) {
    PreferencesStore store;
    LocalConsent consent(calls, store);
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
    bool updated = false;
    consent.requestConsentInfoUpdate({}, [&](const FormError* e) {
      EXPECT_EQ(e, nullptr);
      updated = true;
    });
    EXPECT_FALSE(updated);
    later();
    ASSERT_TRUE(updated);
    EXPECT_TRUE(consent.isConsentFormAvailable());
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);

    std::shared_ptr<ConsentForm> form;
    consent.loadConsentForm([&](std::shared_ptr<ConsentForm> f, const FormError*) { form = f; });
    later();
    ASSERT_NE(form, nullptr);
    int answered = 0;
    form->show([&](const FormError* e) {
      EXPECT_EQ(e, nullptr);
      ++answered;
    });
    Node* shown = scene.find("ConsentForm(Clone)");
    ASSERT_NE(shown, nullptr) << c.button;
    ASSERT_NE(shown->getComponent<Canvas>(), nullptr);
    buttonIn(shown, c.button)->click();
    EXPECT_EQ(store.getInt(LocalConsent::kKey), c.stored);
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(answered, 0);
    later();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(scene.find("ConsentForm(Clone)"), nullptr);
  }
}

TEST_F(ServicesTest, ConsentFailuresOnRequest) {
  LocalConsent consent(calls, prefs);
  // A form asked for before the information: an error, later.
  std::string message;
  consent.loadConsentForm([&](std::shared_ptr<ConsentForm> f, const FormError* e) {
    EXPECT_EQ(f, nullptr);
    message = e ? e->message : "";
  });
  later();
  EXPECT_FALSE(message.empty());
  consent.failNextUpdates = 1;
  message.clear();
  consent.requestConsentInfoUpdate({}, [&](const FormError* e) { message = e ? e->message : ""; });
  later();
  EXPECT_FALSE(message.empty());
  EXPECT_FALSE(consent.isConsentFormAvailable());
}

TEST_F(ServicesTest, AppServicesNeedAWritableFolder) {
  struct Case {
    std::string folder;
    int status;
  };
  for (const Case& c :
       {Case{"", LocalAppServices::kAvailable}, Case{"/tmp", LocalAppServices::kAvailable},
        Case{"/nonexistent/shiphandler", LocalAppServices::kFolderNotWritable}}) {
    LocalAppServices s(calls, c.folder);
    int status = -1;
    s.checkAndFixDependencies([&](int st) { status = st; });
    EXPECT_EQ(status, -1);
    later();
    EXPECT_EQ(status, c.status) << c.folder;
  }
}

}  // namespace
}  // namespace sh
