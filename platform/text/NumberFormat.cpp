#include "platform/text/NumberFormat.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/numsys.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <system_error>

namespace sh {
namespace {

// POSIX names carry an encoding and a modifier ("de_DE.UTF-8@euro") that ICU
// does not want; "C" and "POSIX" mean the plain English conventions.
std::string icuName(std::string_view posix) {
  std::string n(posix.substr(0, posix.find_first_of(".@")));
  if (n.empty() || n == "C" || n == "POSIX") return "en_US";
  return n;
}

std::string environmentLocale() {
  for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return icuName(v);
  }
  return "en_US";
}

struct State {
  icu::Locale locale;
  // One formatter per pattern, built on first use for the locale in force,
  // with the last few floats it formatted: the HUD labels mostly show the same
  // values step after step, and ICU is the costly part of a fixed step.
  struct Entry {
    std::unique_ptr<icu::DecimalFormat> format;
    static constexpr int kRecent = 8;
    uint32_t bits[kRecent] = {};
    std::string text[kRecent];
    int used = 0;
    int next = 0;
  };
  std::map<std::string, Entry, std::less<>> formats;
  std::string decimalText = ".";
  std::string minusText = "-";
  icu::UnicodeString minus = icu::UnicodeString("-");
};

std::string utf8(const icu::UnicodeString& u);

// The HUD's font has the Latin, Arabic-Indic and extended Arabic-Indic
// digits; a locale that writes numbers in another script (Devanagari, Bengali,
// Thai, ...) gets Latin digits instead, with its own separators.
icu::Locale withDrawableDigits(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberingSystem> ns(icu::NumberingSystem::createInstance(locale, status));
  if (U_FAILURE(status) || !ns) return locale;
  const std::string name = ns->getName();
  if (name == "latn" || name == "arab" || name == "arabext") return locale;
  icu::Locale latin(locale);
  latin.setKeywordValue("numbers", "latn", status);
  return U_SUCCESS(status) ? latin : locale;
}

// The HUD draws text left to right and has no use for the invisible bidi
// marks ICU puts around Arabic numbers (U+061C, U+200E, U+200F).
void dropBidiMarks(icu::UnicodeString& u) {
  for (UChar32 mark : {0x061C, 0x200E, 0x200F}) u.findAndReplace(icu::UnicodeString(mark), "");
}

// A number that rounds to zero reads as zero, never "-0" or "-0.0".
void dropNegativeZero(icu::UnicodeString& u, const icu::UnicodeString& minus) {
  for (int32_t i = 0; i < u.length(); ++i)
    if (u_charDigitValue(u.char32At(i)) > 0) return;
  const int32_t at = u.indexOf(minus);
  if (at >= 0) u.remove(at, minus.length());
}

void applyLocale(State& s, std::string_view name) {
  s.locale = withDrawableDigits(icu::Locale(icuName(name).c_str()));
  s.formats.clear();
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols sym(s.locale, status);
  if (U_SUCCESS(status)) {
    icu::UnicodeString decimal = sym.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
    icu::UnicodeString minus = sym.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol);
    dropBidiMarks(decimal);
    dropBidiMarks(minus);
    s.decimalText = utf8(decimal);
    s.minusText = utf8(minus);
    s.minus = minus;
  } else {
    s.decimalText = ".";
    s.minusText = "-";
    s.minus = icu::UnicodeString("-");
  }
}

State& state() {
  static State s = [] {
    State st;
    applyLocale(st, environmentLocale());
    return st;
  }();
  return s;
}

std::string utf8(const icu::UnicodeString& u) {
  std::string out;
  u.toUTF8String(out);
  return out;
}

State::Entry* entryFor(std::string_view pattern) {
  State& s = state();
  auto it = s.formats.find(pattern);
  if (it != s.formats.end()) return &it->second;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DecimalFormat> f;
  if (pattern == "N0") {
    // The locale's own grouped pattern, without decimals.
    std::unique_ptr<icu::NumberFormat> base(icu::NumberFormat::createInstance(s.locale, status));
    auto* df = dynamic_cast<icu::DecimalFormat*>(base.get());
    if (U_SUCCESS(status) && df) {
      base.release();
      f.reset(df);
      f->setMinimumFractionDigits(0);
      f->setMaximumFractionDigits(0);
    }
  } else {
    // The patterns of the HUD read the same in ICU's syntax; a degree sign is
    // quoted so that it stays a literal.
    icu::UnicodeString p = icu::UnicodeString::fromUTF8(
        icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size())));
    p.findAndReplace(icu::UnicodeString::fromUTF8("°"), icu::UnicodeString::fromUTF8("'°'"));
    auto symbols = std::make_unique<icu::DecimalFormatSymbols>(s.locale, status);
    if (U_SUCCESS(status)) {
      f = std::make_unique<icu::DecimalFormat>(p, symbols.release(), status);
      if (U_FAILURE(status)) f.reset();
    }
  }
  if (!f) return nullptr;
  f->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
  State::Entry e;
  e.format = std::move(f);
  return &s.formats.emplace(std::string(pattern), std::move(e)).first->second;
}

icu::DecimalFormat* formatterFor(std::string_view pattern) {
  State::Entry* e = entryFor(pattern);
  return e ? e->format.get() : nullptr;
}

// The shortest text that reads back as the same float, with the locale's
// decimal separator and minus sign; exponents as 1E+15 and 1E-05.
std::string plain(float value) {
  if (value == 0.0f) value = 0.0f;  // -0 reads as 0
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const State& s = state();
  char buf[64];
  const float a = std::fabs(value);
  const bool sci = a != 0.0f && (a >= 1e15f || a < 1e-5f);
  auto res = std::to_chars(buf, buf + sizeof buf, value,
                           sci ? std::chars_format::scientific : std::chars_format::fixed);
  if (res.ec != std::errc()) return "0";
  std::string raw(buf, res.ptr);
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '.') {
      out += s.decimalText;
    } else if (c == '-' && i == 0) {
      out += s.minusText;
    } else if (c == 'e') {
      out += 'E';
      size_t j = i + 1;
      std::string sign = "+";
      if (j < raw.size() && (raw[j] == '+' || raw[j] == '-')) sign = raw[j++];
      std::string digits = raw.substr(j);
      while (digits.size() < 2) digits.insert(0, "0");
      out += sign + digits;
      break;
    } else {
      out += c;
    }
  }
  return out;
}

std::string formatDecimal(const char* decimal, double fallback, std::string_view pattern) {
  icu::DecimalFormat* f = formatterFor(pattern);
  if (!f) return {};
  UErrorCode status = U_ZERO_ERROR;
  icu::Formattable number(icu::StringPiece(decimal), status);
  if (U_FAILURE(status)) number = icu::Formattable(fallback);
  icu::UnicodeString out;
  f->format(number, out, status);
  dropBidiMarks(out);
  dropNegativeZero(out, state().minus);
  return utf8(out);
}

}  // namespace

std::string NumberFormat::format(float value, std::string_view pattern) {
  if (pattern.empty()) return plain(value);
  if (!std::isfinite(value)) return format(static_cast<double>(value), pattern);
  State::Entry* e = entryFor(pattern);
  if (!e) return {};
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  for (int i = 0; i < e->used; ++i)
    if (e->bits[i] == bits) return e->text[i];
  char digits[32];
  auto res =
      std::to_chars(digits, digits + sizeof digits - 1, value, std::chars_format::scientific, 6);
  *res.ptr = '\0';
  std::string text = formatDecimal(digits, value, pattern);
  e->bits[e->next] = bits;
  e->text[e->next] = text;
  e->next = (e->next + 1) % State::Entry::kRecent;
  if (e->used < State::Entry::kRecent) ++e->used;
  return text;
}

std::string NumberFormat::format(double value, std::string_view pattern) {
  if (pattern.empty()) return plain(static_cast<float>(value));
  if (!std::isfinite(value)) {
    icu::DecimalFormat* f = formatterFor(pattern);
    if (!f) return {};
    icu::UnicodeString out;
    f->format(value, out);
    return utf8(out);
  }
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.14e", value);
  return formatDecimal(digits, value, pattern);
}

namespace {
unsigned gLocaleGeneration = 0;
}  // namespace

void NumberFormat::setLocale(std::string_view name) {
  applyLocale(state(), name);
  ++gLocaleGeneration;
}

unsigned NumberFormat::localeGeneration() {
  return gLocaleGeneration;
}

std::string NumberFormat::locale() {
  return state().locale.getName();
}

}  // namespace sh
