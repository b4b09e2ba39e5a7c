#pragma once
// An IPv4 address and UDP port, as the player writes it ("192.168.1.20:10110")
// and as the preferences store keeps it (the address as one 32-bit integer).
// Only numeric IPv4 addresses and "localhost" are taken: nothing is looked up
// on the network, so a typing slip can never send to a name's owner.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sh {

struct UdpEndpoint {
  std::uint32_t address = 0x7F000001u;  // host order: 127.0.0.1
  std::uint16_t port = 10110;           // the usual port of chart plotters

  bool operator==(const UdpEndpoint&) const = default;
  std::string text() const;  // "127.0.0.1:10110"
};

// "a.b.c.d" (each 0..255, no sign, no leading zeros but a lone 0) or
// "localhost"; nullopt otherwise.
std::optional<std::uint32_t> parseIpv4(std::string_view text);
// A port 1..65535 in decimal; nullopt otherwise.
std::optional<std::uint16_t> parsePort(std::string_view text);
// "HOST:PORT" with HOST as parseIpv4 takes it.
std::optional<UdpEndpoint> parseEndpoint(std::string_view text);
std::string ipv4Text(std::uint32_t address);

}  // namespace sh
