#include "platform/net/UdpEndpoint.h"

namespace sh {
namespace {

// A decimal number of at most `digits` digits, without sign or leading zeros.
std::optional<unsigned> decimal(std::string_view s, size_t digits) {
  if (s.empty() || s.size() > digits || (s.size() > 1 && s[0] == '0')) return std::nullopt;
  unsigned v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<unsigned>(c - '0');
  }
  return v;
}

}  // namespace

std::optional<std::uint32_t> parseIpv4(std::string_view text) {
  if (text == "localhost") return 0x7F000001u;
  std::uint32_t a = 0;
  for (int part = 0; part < 4; ++part) {
    const size_t dot = part < 3 ? text.find('.') : text.size();
    if (dot == std::string_view::npos) return std::nullopt;
    const auto byte = decimal(text.substr(0, dot), 3);
    if (!byte || *byte > 255) return std::nullopt;
    a = a << 8 | *byte;
    text.remove_prefix(part < 3 ? dot + 1 : dot);
  }
  return a;
}

std::optional<std::uint16_t> parsePort(std::string_view text) {
  const auto p = decimal(text, 5);
  if (!p || *p == 0 || *p > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(*p);
}

std::optional<UdpEndpoint> parseEndpoint(std::string_view text) {
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto a = parseIpv4(text.substr(0, colon));
  const auto p = parsePort(text.substr(colon + 1));
  if (!a || !p) return std::nullopt;
  return UdpEndpoint{*a, *p};
}

std::string ipv4Text(std::uint32_t a) {
  return std::to_string(a >> 24) + "." + std::to_string(a >> 16 & 255) + "." +
         std::to_string(a >> 8 & 255) + "." + std::to_string(a & 255);
}

std::string UdpEndpoint::text() const {
  return ipv4Text(address) + ":" + std::to_string(port);
}

}  // namespace sh
