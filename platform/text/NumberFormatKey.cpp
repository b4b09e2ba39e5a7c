// The display key of a value under a pattern: arithmetic only, the same for
// every locale and for both faces (ICU on the desktop, Intl in the browser).
#include <cmath>

#include "platform/text/NumberFormat.h"

namespace sh {

bool NumberFormat::displayKey(float value, std::string_view pattern, long long& key) {
  double scale;
  if (pattern == "0" || pattern == "0°" || pattern == "N0")
    scale = 1.0;
  else if (pattern == "0.0" || pattern == "000.0")
    scale = 10.0;
  else if (pattern == "0%")
    scale = 100.0;
  else
    return false;
  const double k = std::fabs(static_cast<double>(value)) * scale;
  if (!(k < 1e12)) return false;  // also NaN and infinities
  // The text is rounded from the value taken to 7 significant digits, which
  // moves it by at most half a unit of the 7th digit: away from a half by more
  // than that, both roundings agree with rounding the value itself.
  const double fl = std::floor(k);
  if (std::fabs(k - fl - 0.5) <= k * 1e-6 + 1e-9) return false;
  const auto whole = static_cast<long long>(k - fl < 0.5 ? fl : fl + 1.0);
  key = std::signbit(value) ? -whole - 1 : whole;  // −0.3 may show as "-0"
  return true;
}

}  // namespace sh
