#include "game/WeatherSettings.h"

#include <algorithm>

#include "platform/services/PreferencesStore.h"

namespace sh::weather {

WindSetting playerWind(int fromDeg, int knots) {
  WindSetting w;
  w.fromDeg = static_cast<float>(((fromDeg % 360) + 360) % 360);
  w.knots = static_cast<float>(std::clamp(knots, 0, kMaxWindKnots));
  w.gusts = w.knots > 0.0f;
  w.seed = 20250621;
  return w;
}

WindSetting loadWind(const PreferencesStore& prefs) {
  return playerWind(prefs.getInt(kWindFromKey, 0), prefs.getInt(kWindKnotsKey, 0));
}

void saveWind(PreferencesStore& prefs, const WindSetting& w) {
  const int from = static_cast<int>(w.fromDeg), knots = static_cast<int>(w.knots);
  if (prefs.getInt(kWindFromKey, -1) != from) prefs.setInt(kWindFromKey, from);
  if (prefs.getInt(kWindKnotsKey, -1) != knots) prefs.setInt(kWindKnotsKey, knots);
}

}  // namespace sh::weather
