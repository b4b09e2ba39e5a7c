// The browser's network loop is the page's: nothing to pump.
#include "platform/net/NetPump.h"

namespace sh {

struct NetPump::Impl {};

NetPump::NetPump() : impl_(std::make_unique<Impl>()) {}
NetPump::~NetPump() = default;
void NetPump::poll() {}
boost::asio::io_context* NetPump::io() {
  return nullptr;
}

}  // namespace sh
