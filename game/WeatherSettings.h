#pragma once
// The weather the player chose, kept in the preferences store (not in the
// settings file, whose record is fixed): the true wind's direction and mean
// speed. Keys start with "weather.".
#include "world/WindField.h"

namespace sh {

class PreferencesStore;

namespace weather {

inline constexpr const char* kWindFromKey = "weather.windfrom";    // degrees, 0..350
inline constexpr const char* kWindKnotsKey = "weather.windknots";  // read-out knots, 0..kMaxWind
inline constexpr int kMaxWindKnots = 50;

// The player's wind: gusty whenever it blows, from a fixed seed so that a
// run repeats. Values outside the ranges are brought into them.
WindSetting loadWind(const PreferencesStore& prefs);
void saveWind(PreferencesStore& prefs, const WindSetting& w);
WindSetting playerWind(int fromDeg, int knots);

}  // namespace weather
}  // namespace sh
