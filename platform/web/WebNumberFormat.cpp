// Number patterns in the browser: the browser's own Intl.NumberFormat gives
// the locale's symbols and its grouping, so no ICU data ships with the page.
// The rounding is done here, on the decimal digits, so that it matches the
// desktop's: a float is first taken to 7 significant digits (a double to 15)
// and halves round away from zero. Intl then only ever sees a number that has
// no more digits than it shows.
#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "platform/text/NumberFormat.h"

// The locale's decimal separator, group separator, minus and percent signs
// and its resolved name, tab-separated; malloc'ed, the caller frees it.
// An unknown or malformed locale name falls back to the browser's own.
EM_JS(char*, sh_intl_symbols, (const char* name), {
  let loc = UTF8ToString(name);
  let nf;
  try {
    nf = new Intl.NumberFormat(loc || undefined);
  } catch (e) {
    nf = new Intl.NumberFormat();
  }
  const part = function(f, value, type, fallback) {
    const p = f.formatToParts(value).find(function(x) { return x.type == type; });
    return p ? p.value : fallback;
  };
  const resolved = nf.resolvedOptions().locale;
  const pf = new Intl.NumberFormat(resolved, {style : "percent"});
  const s =
      [
        part(nf, 1.5, "decimal", "."), part(nf, 1234567, "group", ","),
        part(nf, -1, "minusSign", "-"), part(pf, 0.5, "percentSign", "%"),
        resolved
      ]
          .join("\t");
  const n = lengthBytesUTF8(s) + 1;
  const out = _malloc(n);
  stringToUTF8(s, out, n);
  return out;
});

// A whole number (given as its decimal digits, with a sign) grouped the
// locale's way; malloc'ed, the caller frees it.
EM_JS(char*, sh_intl_grouped, (const char* locale, const char* digits), {
  let s;
  try {
    const text = UTF8ToString(digits);
    s = new Intl.NumberFormat(UTF8ToString(locale), {maximumFractionDigits : 0})
            .format(text.length > 15 ? BigInt(text) : Number(text));
  } catch (e) {
    s = UTF8ToString(digits);
  }
  const n = lengthBytesUTF8(s) + 1;
  const out = _malloc(n);
  stringToUTF8(s, out, n);
  return out;
});

namespace sh {
namespace {

struct Symbols {
  std::string decimal = ".", group = ",", minus = "-", percent = "%";
  std::string locale = "en-US";  // as the browser names it
};

// A pattern as its parts: literal text around the number, the least number
// of integer digits, the number of decimals, grouping and the percent sign
// (the value times 100).
struct Pattern {
  std::string prefix, suffix;
  int minInt = 1;
  int decimals = 0;
  bool grouped = false;
  bool percent = false;
};

Pattern parse(std::string_view p) {
  Pattern out;
  if (p.size() >= 2 && p[0] == 'N' && p[1] >= '0' && p[1] <= '9') {
    out.grouped = true;
    out.decimals = p[1] - '0';
    return out;
  }
  size_t i = 0;
  while (i < p.size() && p[i] != '0' && p[i] != '#') out.prefix += p[i++];
  int zeros = 0;
  for (; i < p.size() && (p[i] == '0' || p[i] == '#' || p[i] == ','); ++i) {
    if (p[i] == '0') ++zeros;
    if (p[i] == ',') out.grouped = true;
  }
  out.minInt = zeros;
  if (i < p.size() && p[i] == '.') {
    for (++i; i < p.size() && (p[i] == '0' || p[i] == '#'); ++i) ++out.decimals;
  }
  out.suffix = std::string(p.substr(i));
  out.percent =
      out.suffix.find('%') != std::string::npos || out.prefix.find('%') != std::string::npos;
  return out;
}

struct State {
  Symbols sym;
  std::map<std::string, Pattern, std::less<>> patterns;
  bool ready = false;
};

std::string bcp47(std::string_view posix) {
  std::string n(posix.substr(0, posix.find_first_of(".@")));
  if (n == "C" || n == "POSIX") return "en-US";
  for (char& c : n)
    if (c == '_') c = '-';
  return n;
}

void applyLocale(State& s, const std::string& browserName) {
  char* raw = sh_intl_symbols(browserName.c_str());
  std::string all(raw);
  std::free(raw);
  std::string fields[5];
  size_t at = 0;
  for (int k = 0; k < 5; ++k) {
    const size_t tab = all.find('\t', at);
    fields[k] = all.substr(at, tab == std::string::npos ? std::string::npos : tab - at);
    at = tab == std::string::npos ? all.size() : tab + 1;
  }
  s.sym = {fields[0], fields[1], fields[2], fields[3], fields[4]};
  s.patterns.clear();
}

State& state() {
  static State s;
  if (!s.ready) {
    s.ready = true;
    applyLocale(s, "");  // the browser's own locale
  }
  return s;
}

const Pattern& patternFor(std::string_view text) {
  State& s = state();
  auto it = s.patterns.find(text);
  if (it == s.patterns.end()) it = s.patterns.emplace(std::string(text), parse(text)).first;
  return it->second;
}

// A finite value as sign, significant digits and the power of ten of the
// first digit: value = 0.d1 d2 d3 ... x 10^(exponent + 1).
struct Digits {
  bool negative = false;
  std::string digits;  // no leading zeros; empty for zero
  int exponent = 0;
};

Digits digitsOf(double value, int significant) {
  Digits d;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, value);
  const char* p = buf;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits += *p;
  d.exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  const size_t last = d.digits.find_last_not_of('0');
  d.digits.erase(last == std::string::npos ? 0 : last + 1);
  return d;
}

// Integer and decimal digits after rounding to `decimals` places, halves away from zero.
void roundTo(const Digits& d, int decimals, std::string& whole, std::string& fraction) {
  // Place the digits on a grid of fixed positions: the integer part, then the decimals.
  const int intDigits = d.exponent + 1;
  std::string fixed;  // every digit down to the last decimal kept
  const int total = std::max(intDigits, 0) + decimals;
  for (int k = 0; k < total; ++k) {
    const int src = intDigits > 0 ? k : k + intDigits;  // index into d.digits
    fixed += (src >= 0 && src < static_cast<int>(d.digits.size())) ? d.digits[src] : '0';
  }
  const int next = intDigits > 0 ? total : total + intDigits;  // first dropped digit
  if (next >= 0 && next < static_cast<int>(d.digits.size()) && d.digits[next] >= '5') {
    int k = static_cast<int>(fixed.size()) - 1;
    while (k >= 0 && fixed[k] == '9') fixed[k--] = '0';
    if (k >= 0)
      ++fixed[k];
    else
      fixed.insert(fixed.begin(), '1');
  }
  const int wholeLen = static_cast<int>(fixed.size()) - decimals;
  whole = fixed.substr(0, wholeLen);
  fraction = fixed.substr(wholeLen);
  const size_t nz = whole.find_first_not_of('0');
  whole = nz == std::string::npos ? "" : whole.substr(nz);
}

std::string literal(const std::string& text, const Symbols& sym) {
  std::string out;
  for (char c : text) {
    if (c == '%')
      out += sym.percent;
    else if (c != '\'')
      out += c;
  }
  return out;
}

std::string formatDigits(Digits d, std::string_view patternText) {
  const State& s = state();
  const Pattern& p = patternFor(patternText);
  if (p.percent && !d.digits.empty()) d.exponent += 2;
  std::string whole, fraction;
  roundTo(d, p.decimals, whole, fraction);
  while (static_cast<int>(whole.size()) < p.minInt) whole.insert(whole.begin(), '0');
  if (p.grouped && !whole.empty()) {
    char* g = sh_intl_grouped(s.sym.locale.c_str(), whole.c_str());
    whole = g;
    std::free(g);
  }
  std::string out = d.negative ? s.sym.minus : "";
  out += literal(p.prefix, s.sym) + whole;
  if (p.decimals > 0) out += s.sym.decimal + fraction;
  return out + literal(p.suffix, s.sym);
}

std::string nonFinite(double value, std::string_view patternText) {
  const State& s = state();
  if (std::isnan(value)) return "NaN";
  const Pattern& p = patternFor(patternText);
  return (value < 0 ? s.sym.minus : "") + literal(p.prefix, s.sym) + "∞" + literal(p.suffix, s.sym);
}

// The shortest text that reads back as the same float, no grouping; exponents as 1E+15, 1E-05.
std::string plain(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const State& s = state();
  Digits d;
  for (int n = 1; n <= 9; ++n) {
    d = digitsOf(value, n);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*e", n - 1, static_cast<double>(value));
    if (std::strtof(buf, nullptr) == value) break;
  }
  std::string out = d.negative ? s.sym.minus : "";
  if (d.digits.empty()) return out + "0";
  const float a = std::fabs(value);
  if (a >= 1e15f || a < 1e-5f) {
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += s.sym.decimal + d.digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return out + e;
  }
  std::string whole, fraction;
  roundTo(d, std::max(0, static_cast<int>(d.digits.size()) - d.exponent - 1), whole, fraction);
  out += whole.empty() ? "0" : whole;
  if (!fraction.empty()) out += s.sym.decimal + fraction;
  return out;
}

}  // namespace

std::string NumberFormat::format(float value, std::string_view pattern) {
  if (pattern.empty()) return plain(value);
  if (!std::isfinite(value)) return nonFinite(value, pattern);
  return formatDigits(digitsOf(value, 7), pattern);
}

std::string NumberFormat::format(double value, std::string_view pattern) {
  if (pattern.empty()) return plain(static_cast<float>(value));
  if (!std::isfinite(value)) return nonFinite(value, pattern);
  return formatDigits(digitsOf(value, 15), pattern);
}

namespace {
unsigned gLocaleGeneration = 0;
}  // namespace

void NumberFormat::setLocale(std::string_view name) {
  State& s = state();
  applyLocale(s, bcp47(name));
  ++gLocaleGeneration;
}

unsigned NumberFormat::localeGeneration() {
  return gLocaleGeneration;
}

std::string NumberFormat::locale() {
  std::string n = state().sym.locale;
  for (char& c : n)
    if (c == '-') c = '_';
  return n;
}

}  // namespace sh
