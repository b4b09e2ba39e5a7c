#pragma once
// The consent service as the game sees it: it tells whether the player must
// be asked, and loads and shows the form that asks. Completions arrive on the
// main thread, on a later frame than the call.
#include <functional>
#include <memory>
#include <string>

namespace sh {

// In the service's order: unset, not required, required, obtained.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

struct FormError {
  std::string message;
};

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  // Shows the form at once (its on-screen instance exists when show returns);
  // `done` follows the player's answer, or reports why it could not show.
  virtual void show(std::function<void(const FormError*)> done) = 0;
};

class ConsentSdk {
 public:
  virtual ~ConsentSdk() = default;
  virtual void requestConsentInfoUpdate(const ConsentRequestParameters& params,
                                        std::function<void(const FormError*)> done) = 0;
  virtual bool isConsentFormAvailable() const = 0;
  virtual ConsentStatus consentStatus() const = 0;
  using LoadDone = std::function<void(std::shared_ptr<ConsentForm>, const FormError*)>;
  virtual void loadConsentForm(LoadDone done) = 0;
};

}  // namespace sh
