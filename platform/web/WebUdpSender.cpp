// The browser has no UDP sockets: the NMEA output is not offered there.
#include "platform/net/UdpSender.h"

namespace sh {

UdpSender::~UdpSender() = default;

bool UdpSender::available() {
  return false;
}

bool UdpSender::open(const UdpEndpoint& to, bool broadcast) {
  to_ = to;
  broadcast_ = broadcast;
  error_ = "no UDP in the browser";
  return false;
}

bool UdpSender::send(std::string_view) {
  return false;
}

void UdpSender::close() {}

}  // namespace sh
