// The consent flow at launch over our consent service, and the app-services
// check of the game manager's start-up.
#include <gtest/gtest.h>

#include "game/AppServicesCheck.h"
#include "game/gdpr.h"
#include "platform/core/Log.h"
#include "platform/services/AppServices.h"
#include "platform/services/DeferredCalls.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/Widget.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

class ConsentFlowTest : public test::SceneFixture {
 protected:
  DeferredCalls calls{scene};
  PreferencesStore prefs;
  LocalConsent consent{calls, prefs};

  gdpr* launch() {
    gdpr* g = scene.addComponent<gdpr>(scene.createNode("gdpr"));
    g->sdk = &consent;
    return g;
  }
  Node* form() const { return scene.find("ConsentForm(Clone)"); }
};

TEST_F(ConsentFlowTest, FirstLaunchShowsTheFormAboveTheHudUntilAnswered) {
  Canvas* hud = scene.addComponent<Canvas>(scene.createNode("HUD"));
  gdpr* g = launch();
  frames(2);  // the consent information arrives
  EXPECT_EQ(form(), nullptr);
  frames(1);  // the form is loaded and shown
  ASSERT_NE(form(), nullptr);
  EXPECT_NE(g->consentForm(), nullptr);
  const Canvas* c = form()->getComponent<Canvas>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->drawOrder, 10);
  EXPECT_GT(c->drawOrder, hud->drawOrder);

  form()->findDescendant("agree")->getComponent<Button>()->click();
  EXPECT_EQ(prefs.getInt("consent"), LocalConsent::kAgreed);
  frames(4);  // answered: loaded again, no longer required, so not shown
  EXPECT_EQ(form(), nullptr);
  EXPECT_EQ(consent.consentStatus(), ConsentStatus::Obtained);
}

TEST_F(ConsentFlowTest, AnAnsweredPlayerSeesNoForm) {
  prefs.setInt("consent", LocalConsent::kDeclined);
  launch();
  frames(5);
  EXPECT_EQ(form(), nullptr);
}

TEST_F(ConsentFlowTest, ErrorsAreLoggedAndEndTheFlow) {
  struct Case {
    int failUpdates, failLoads;
  };
  for (const Case& c : {Case{1, 0}, Case{0, 1}}) {
    consent.failNextUpdates = c.failUpdates;
    consent.failNextLoads = c.failLoads;
    LogCapture log;
    launch();
    frames(5);
    EXPECT_EQ(form(), nullptr);
    EXPECT_TRUE(log.contains("consent error: ")) << c.failUpdates;
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

// An app-services service that completes at once with a chosen status.
struct FakeAppServices : AppServicesSdk {
  int status = 0;
  bool instance = false;
  void checkAndFixDependencies(std::function<void(int)> done) override { done(status); }
  void defaultInstance() override { instance = true; }
};

TEST(AppServicesCheck, StatusZeroInitialisesAnyOtherIsLogged) {
  for (int status : {0, 1, 3}) {
    FakeAppServices s;
    s.status = status;
    LogCapture log;
    launchAppServicesCheck(s);
    EXPECT_EQ(s.instance, status == 0);
    if (status == 0) {
      EXPECT_TRUE(log.lines().empty());
    } else {
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0],
                "Could not resolve all app services dependencies: " + std::to_string(status));
    }
  }
}

}  // namespace
}  // namespace sh
