#pragma once
// The consent flow at launch: ask the consent service whether the player must
// be asked; if a form is available load it, and while consent is required show
// it above the game's HUD (its canvas "ConsentForm(Clone)" at draw order 10).
// Errors are logged and end the flow for this run. Nothing waits for it.
#include <memory>

#include "platform/core/Component.h"

namespace sh {

class ConsentSdk;
class ConsentForm;
struct FormError;

class gdpr : public Component {
 public:
  static constexpr int kFormDrawOrder = 10;

  ConsentSdk* sdk = nullptr;  // required

  void start() override;
  void OnConsentInfoUpdated(const FormError* error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const FormError* error);
  void OnShowForm(const FormError* error);

  const std::shared_ptr<ConsentForm>& consentForm() const { return _consentForm; }

 private:
  std::shared_ptr<ConsentForm> _consentForm;
};

}  // namespace sh
