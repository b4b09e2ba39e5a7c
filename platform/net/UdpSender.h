#pragma once
// Sends datagrams to one UDP address, and does nothing else: the socket is
// never bound to a port of ours and never read, so the game listens on
// nothing. Broadcast is allowed on the socket only when the caller asks.
// The browser has no UDP: there available() is false and open() fails.
#include <string>
#include <string_view>

#include "platform/net/UdpEndpoint.h"

namespace sh {

class UdpSender {
 public:
  UdpSender() = default;
  ~UdpSender();
  UdpSender(const UdpSender&) = delete;
  UdpSender& operator=(const UdpSender&) = delete;

  static bool available();

  // False, with error() saying why, when no socket could be made.
  bool open(const UdpEndpoint& to, bool broadcast);
  // One datagram. A full socket buffer drops it quietly (a plotter misses
  // one sentence); any other failure returns false with error() set, and
  // the caller is expected to stop sending.
  bool send(std::string_view datagram);
  void close();

  bool isOpen() const { return fd_ >= 0; }
  const UdpEndpoint& to() const { return to_; }
  bool broadcast() const { return broadcast_; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  UdpEndpoint to_;
  bool broadcast_ = false;
  std::string error_;
};

}  // namespace sh
