// The UDP sender and the addresses it takes: datagrams reach a receiver on
// the loopback address, a broadcast address is refused unless broadcast is
// allowed, and text that is not HOST:PORT is refused.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/net/UdpSender.h"

namespace sh {
namespace {

TEST(UdpEndpoint, ParsesHostAndPort) {
  struct Case {
    const char* text;
    bool ok;
    std::uint32_t address;
    std::uint16_t port;
  };
  const Case cases[] = {
      {"127.0.0.1:10110", true, 0x7F000001u, 10110},
      {"localhost:2000", true, 0x7F000001u, 2000},
      {"192.168.1.255:10110", true, 0xC0A801FFu, 10110},
      {"0.0.0.0:1", true, 0u, 1},
      {"255.255.255.255:65535", true, 0xFFFFFFFFu, 65535},
      {"127.0.0.1", false, 0, 0},
      {"127.0.0.1:", false, 0, 0},
      {"127.0.0.1:0", false, 0, 0},
      {"127.0.0.1:65536", false, 0, 0},
      {"127.0.0.1:+80", false, 0, 0},
      {"127.0.0.1:080", false, 0, 0},
      {"256.0.0.1:10110", false, 0, 0},
      {"127.0.0:10110", false, 0, 0},
      {"127.0.0.1.1:10110", false, 0, 0},
      {"127.00.0.1:10110", false, 0, 0},
      {"-1.0.0.1:10110", false, 0, 0},
      {"plotter.local:10110", false, 0, 0},
      {":10110", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    const auto e = parseEndpoint(c.text);
    EXPECT_EQ(e.has_value(), c.ok) << c.text;
    if (e && c.ok) {
      EXPECT_EQ(e->address, c.address) << c.text;
      EXPECT_EQ(e->port, c.port) << c.text;
      if (std::string(c.text).rfind("localhost", 0) != 0) {
        EXPECT_EQ(e->text(), c.text);
      }
    }
  }
}

// A receiving socket on a free loopback port.
struct Receiver {
  int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  std::uint16_t port = 0;
  Receiver() {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
      port = ntohs(a.sin_port);
  }
  ~Receiver() { ::close(fd); }
  std::string receive() {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) != 1) return "";
    char buf[2048];
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : "";
  }
};

TEST(UdpSender, SendsToTheAddressItWasGiven) {
  ASSERT_TRUE(UdpSender::available());
  Receiver rx;
  ASSERT_NE(rx.port, 0);
  UdpSender tx;
  ASSERT_TRUE(tx.open({0x7F000001u, rx.port}, false)) << tx.error();
  EXPECT_TRUE(tx.send("$IIHDT,1.0,T*3B\r\n"));
  EXPECT_TRUE(tx.send("second"));
  EXPECT_EQ(rx.receive(), "$IIHDT,1.0,T*3B\r\n");
  EXPECT_EQ(rx.receive(), "second");
}

TEST(UdpSender, BroadcastOnlyWhenAllowed) {
  UdpSender tx;
  ASSERT_TRUE(tx.open({0xFFFFFFFFu, 10110}, false));
  EXPECT_FALSE(tx.send("x"));
  EXPECT_NE(tx.error().find("Broadcast ON"), std::string::npos) << tx.error();
  tx.close();
  EXPECT_FALSE(tx.isOpen());
  EXPECT_FALSE(tx.send("x"));
}

}  // namespace
}  // namespace sh
