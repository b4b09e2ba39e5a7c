#pragma once
// Our own consent service. The game keeps everything on the device, so what
// it asks is whether the player agrees to that: on first launch (no answer in
// the preferences under "consent") consent is required and the form explains
// what is stored; the answer (1 agreed, 2 declined) is written to the
// preferences at once, and from then on consent counts as obtained.
//
// The form's on-screen instance is the root node "ConsentForm(Clone)" with a
// canvas of draw order 0; the game raises it above its HUD.
#include "platform/services/Consent.h"

namespace sh {

class DeferredCalls;
class PreferencesStore;
class Node;

class LocalConsent : public ConsentSdk {
 public:
  static constexpr const char* kKey = "consent";
  static constexpr int kAgreed = 1;
  static constexpr int kDeclined = 2;

  LocalConsent(DeferredCalls& calls, PreferencesStore& prefs);

  void requestConsentInfoUpdate(const ConsentRequestParameters& params,
                                std::function<void(const FormError*)> done) override;
  bool isConsentFormAvailable() const override { return updated_; }
  ConsentStatus consentStatus() const override;
  void loadConsentForm(LoadDone done) override;

  // Failures on request, so the game's error paths run.
  int failNextUpdates = 0;
  int failNextLoads = 0;

 private:
  class Form;
  DeferredCalls& calls_;
  PreferencesStore& prefs_;
  bool updated_ = false;
};

}  // namespace sh
