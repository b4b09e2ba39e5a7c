#pragma once
// The platform services the game's components use, made once per game scene:
// the preferences store, our advertising (tip cards), consent and app
// services, and the system shell. Released before the scene (they post their
// completions into it).
#include <memory>
#include <string>

#include "platform/core/Scene.h"

namespace sh {

class DeferredCalls;
class PreferencesStore;
class TipCards;
class LocalConsent;
class LocalAppServices;
class SystemShell;

struct GameServices {
  GameServices();
  ~GameServices();
  GameServices(GameServices&&) noexcept;
  GameServices& operator=(GameServices&&) noexcept;

  std::unique_ptr<DeferredCalls> calls;
  std::unique_ptr<PreferencesStore> prefs;
  std::unique_ptr<TipCards> adverts;
  std::unique_ptr<LocalConsent> consent;
  std::unique_ptr<LocalAppServices> appServices;
  std::unique_ptr<SystemShell> shell;
};

// The preferences live in "prefs.json" in `dataFolder`; with no folder they
// are kept in memory and stand for a player who has answered the consent form
// before (tests and tools see no form).
GameServices makeGameServices(Scene& scene, const std::string& dataFolder);

}  // namespace sh
