#include "game/gdpr.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Consent.h"
#include "platform/ui/Widget.h"

namespace sh {
namespace {

void logError(const FormError& e) {
  logLine("consent error: " + e.message);
}

}  // namespace

void gdpr::start() {
  if (!sdk) return;
  ConsentRequestParameters params;
  params.tagForUnderAgeOfConsent = false;
  sdk->requestConsentInfoUpdate(params, [this](const FormError* e) { OnConsentInfoUpdated(e); });
}

void gdpr::OnConsentInfoUpdated(const FormError* error) {
  if (error) {
    logError(*error);
    return;
  }
  if (sdk->isConsentFormAvailable()) LoadConsentForm();
}

void gdpr::LoadConsentForm() {
  sdk->loadConsentForm([this](std::shared_ptr<ConsentForm> form, const FormError* e) {
    OnLoadConsentForm(std::move(form), e);
  });
}

void gdpr::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const FormError* error) {
  if (error) {
    logError(*error);
    return;
  }
  _consentForm = std::move(form);
  if (sdk->consentStatus() != ConsentStatus::Required || !_consentForm) return;
  _consentForm->show([this](const FormError* e) { OnShowForm(e); });
  if (Node* n = scene().find("ConsentForm(Clone)"))
    if (auto* c = n->getComponent<Canvas>()) c->drawOrder = kFormDrawOrder;
}

void gdpr::OnShowForm(const FormError* error) {
  if (error) {
    logError(*error);
    return;
  }
  LoadConsentForm();
}

}  // namespace sh
