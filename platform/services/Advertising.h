#pragma once
// The advertising service as the game sees it: interstitial (full-screen)
// adverts that are loaded ahead, shown between scenarios and report back
// through events. Completions and events arrive on the main thread, on a later
// frame than the call that caused them.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Event.h"

namespace sh {

struct AdError {
  std::string message;
};

// What a load asks for; ours carries no targeting at all.
struct AdRequest {};

// A loaded interstitial. Its events: paid, impression recorded, clicked,
// full-screen content opened, closed, and failed to show.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual bool canShowAd() const = 0;
  virtual void show() = 0;
  // Releases what the advert holds; it can no longer be shown.
  virtual void destroy() = 0;

  Event<> onAdPaid;
  Event<> onAdImpressionRecorded;
  Event<> onAdClicked;
  Event<> onAdFullScreenContentOpened;
  Event<> onAdFullScreenContentClosed;
  Event<const AdError&> onAdFullScreenContentFailed;
};

class AdvertisingSdk {
 public:
  virtual ~AdvertisingSdk() = default;
  virtual void initialize(std::function<void()> done) = 0;
  // `done` receives the advert, or null and the error.
  using LoadDone = std::function<void(std::shared_ptr<InterstitialAd>, const AdError*)>;
  virtual void loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                LoadDone done) = 0;
};

}  // namespace sh
