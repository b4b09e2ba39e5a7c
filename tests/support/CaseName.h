#pragma once
// Printable names for parameterised cases. A test name may hold letters,
// digits and underscores only: a sign, a percent and a degree sign are spelled
// out, every other run of characters becomes one underscore.
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace sh::test {

inline std::string caseName(std::string_view text) {
  std::string n;
  auto gap = [&n] {
    if (!n.empty() && n.back() != '_') n += '_';
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool digitNext = i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
    const bool startsToken = n.empty() || n.back() == '_';
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      n += c;
    } else if (c == '-' && digitNext && startsToken) {
      n += "minus";
    } else if (c == '%') {
      n += "pct";
    } else if (text.substr(i, 2) == "°") {
      n += "deg";
      ++i;
    } else {
      gap();
    }
  }
  while (!n.empty() && n.back() == '_') n.pop_back();
  return n.empty() ? "empty" : n;
}

// The case's place in its list first, so that two cases that read alike
// (an empty argument and none) keep apart.
inline std::string indexedCaseName(std::size_t index, std::string_view text) {
  return std::to_string(index) + "_" + caseName(text);
}

// A number as a stream writes it (0.5, not 0.500000).
inline std::string caseName(double value) {
  std::ostringstream s;
  s << value;
  return caseName(s.str());
}

}  // namespace sh::test
