#include "game/Ads.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Advertising.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/PreferencesStore.h"

namespace sh {

void Ads::start() {
  if (!sdk) return;
  sdk->initialize([] {});
  RequestInterstitial();
}

void Ads::RequestInterstitial() {
  if (interstitial) {
    interstitial->destroy();
    interstitial.reset();
  }
  if (!sdk) return;
  // The completion may come after this component is gone only when the scene
  // is torn down, and the services go before the scene's components.
  sdk->loadInterstitial(adUnitId, AdRequest{},
                        [this](std::shared_ptr<InterstitialAd> loaded, const AdError* error) {
                          if (!loaded || error) {
                            logLine("interstitial ad failed to load an ad with error : " +
                                    (error ? error->message : std::string("no advert")));
                            return;
                          }
                          interstitial = std::move(loaded);
                          registerEvents(*interstitial);
                        });
}

void Ads::registerEvents(InterstitialAd& a) {
  a.onAdPaid.addListener([] {});
  a.onAdImpressionRecorded.addListener([] {});
  a.onAdClicked.addListener([] {});
  a.onAdFullScreenContentOpened.addListener([] {});
  a.onAdFullScreenContentClosed.addListener([this] { afterAdvert(); });
  a.onAdFullScreenContentFailed.addListener([this](const AdError&) { afterAdvert(); });
}

void Ads::afterAdvert() {
  RequestInterstitial();
  timelastad = static_cast<float>(scene().time().realtimeSinceStartup());
}

void Ads::ShowAd() {
  if (interstitial && interstitial->canShowAd())
    interstitial->show();
  else
    RequestInterstitial();
}

void Ads::ad() {
  // A player who declined on the consent form sees no tip cards, and none are counted.
  if (noads || (prefs && prefs->getInt(LocalConsent::kKey) == LocalConsent::kDeclined)) return;
  Time& t = scene().time();
  if (static_cast<float>(t.realtimeSinceStartup()) - timelastad < kPacing) return;
  t.setTimeScale(0.0f);  // the restart sets it again at its end
  if (prefs) prefs->setInt("ads", prefs->getInt("ads", 0) + 1);
  ShowAd();
}

}  // namespace sh
