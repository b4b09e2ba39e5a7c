#pragma once
// The advert pacing: one interstitial is kept loaded, and a scenario restart
// (`ad`) shows it when at least 60 seconds of real time have passed since the
// previous advert was closed or failed to show (the first one 60 s after the
// app started). An advert that is due but not loaded is skipped and a new load
// started; the preferences integer "ads" counts every pass of the gate.
#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace sh {

class AdvertisingSdk;
class InterstitialAd;
class PreferencesStore;

class Ads : public Component {
 public:
  static constexpr float kPacing = 60.0f;  // seconds of real time between adverts

  float timelastad = 0.0f;  // real time since start of the last close or show failure
  bool noads = false;       // nothing in the game sets it
  std::shared_ptr<InterstitialAd> interstitial;
  std::string adUnitId;  // a setting: the scene gives the unit of its advertising service

  AdvertisingSdk* sdk = nullptr;      // required
  PreferencesStore* prefs = nullptr;  // absent: the count is not kept

  void start() override;
  void RequestInterstitial();
  void ShowAd();
  // The gate, called by the scenario restart.
  void ad();

 private:
  void registerEvents(InterstitialAd& ad);
  void afterAdvert();
};

}  // namespace sh
