#include "scene/GameServices.h"

#include <random>

#include "game/ExerciseCatalogue.h"
#include "game/FirstVoyage.h"
#include "game/ShipHandlingTips.h"
#include "platform/services/DeferredCalls.h"
#include "platform/services/LocalAppServices.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/SystemShell.h"
#include "platform/services/TipCards.h"

namespace sh {
namespace {
constexpr const char* kTipStartKey = "tipstart";
}  // namespace

GameServices::GameServices() = default;
GameServices::~GameServices() = default;
GameServices::GameServices(GameServices&&) noexcept = default;
GameServices& GameServices::operator=(GameServices&&) noexcept = default;

namespace {

// The preferences the game keeps: the advert count, the consent answer, the
// tip cards' start, the first voyage's state, the chart plotter's feed and
// the weather the player set and the best grade of each exercise of the
// catalogue.
bool usedPreference(std::string_view key) {
  if (key == "ads" || key == LocalConsent::kKey || key == kTipStartKey || key == FirstVoyage::kKey)
    return true;
  if (key.starts_with("nmea.") || key.starts_with("weather.")) return true;
  constexpr std::string_view kExercise = "exercise.";
  if (!key.starts_with(kExercise)) return false;
  return findExercise(key.substr(kExercise.size())) != nullptr;
}

}  // namespace

GameServices makeGameServices(Scene& scene, const std::string& dataFolder) {
  GameServices s;
  s.calls = std::make_unique<DeferredCalls>(scene);
  if (dataFolder.empty()) {
    s.prefs = std::make_unique<PreferencesStore>();
    s.prefs->setInt(LocalConsent::kKey, LocalConsent::kAgreed);
  } else {
    const bool slash = dataFolder.back() == '/';
    s.prefs = std::make_unique<PreferencesStore>(dataFolder + (slash ? "" : "/") + "prefs.json",
                                                 usedPreference);
  }
  // Tips go round from a start drawn once per data folder (kept as
  // "tipstart"), then on from where the last run stopped: one card per
  // advert shown. Preferences in memory (tests, tools) start at the first.
  if (!dataFolder.empty() && !s.prefs->hasKey(kTipStartKey))
    s.prefs->setInt(kTipStartKey, static_cast<int>(std::random_device{}() % 1000u));
  s.adverts = std::make_unique<TipCards>(
      *s.calls, shipHandlingTips(), s.prefs->getInt(kTipStartKey, 0) + s.prefs->getInt("ads", 0));
  s.consent = std::make_unique<LocalConsent>(*s.calls, *s.prefs);
  s.appServices = std::make_unique<LocalAppServices>(*s.calls, dataFolder);
  s.shell = std::make_unique<SdlShell>();
  return s;
}

}  // namespace sh
