#pragma once
// Number patterns as the HUD and the read-out write them, with the decimal and
// group separators of the process locale:
//   "0"      whole number, no group separators
//   "0.0"    one decimal
//   "000.0"  one decimal, at least three integer digits
//   "0%"     the value times 100, whole, with the locale's percent sign
//   "N0"     whole number with the locale's group separators
//   "0°"     whole number followed by a degree sign
//   ""       the plain number: the shortest text that reads back as the same
//            float, no group separators (no fixed decimals)
// Halves round away from zero. A float is first taken to 7 significant digits
// (a double to 15), so 0.35f shows as 0.4 in "0.0" although its binary value
// lies just below the half.
//
// The locale is read once from the environment (LC_ALL, then LC_NUMERIC, then
// LANG); setLocale replaces it (tests). Main thread only: formatters are cached.
#include <string>
#include <string_view>

namespace sh {

class NumberFormat {
 public:
  static std::string format(float value, std::string_view pattern);
  static std::string format(double value, std::string_view pattern);

  // An ICU or POSIX locale name ("de_DE", "nl_NL.UTF-8"); empty or "C" means en_US.
  static void setLocale(std::string_view name);
  // The locale in force, as ICU names it.
  static std::string locale();
  // Grows by one whenever the locale changes (texts formatted before read differently).
  static unsigned localeGeneration();

  // A whole number standing for the digits `value` shows under `pattern`
  // (after rounding, with its sign), without formatting it: two values with
  // the same key show the same text in the same locale. False when that cannot be told cheaply (the
  // plain pattern, a value that is not finite or too large, a value so close
  // to a half that the 7-digit rounding could tip it): format then.
  static bool displayKey(float value, std::string_view pattern, long long& key);
};

}  // namespace sh
