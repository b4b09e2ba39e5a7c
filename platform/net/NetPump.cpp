#include "platform/net/NetPump.h"

#include <boost/asio/io_context.hpp>

namespace sh {

struct NetPump::Impl {
  std::unique_ptr<boost::asio::io_context> own;
  boost::asio::io_context* io = nullptr;
};

NetPump::NetPump() : impl_(std::make_unique<Impl>()) {
  impl_->own = std::make_unique<boost::asio::io_context>();
  impl_->io = impl_->own.get();
}

NetPump::NetPump(boost::asio::io_context& io) : impl_(std::make_unique<Impl>()) {
  impl_->io = &io;
}

NetPump::~NetPump() = default;

void NetPump::poll() {
  impl_->io->poll();
  // poll() stops the context once it runs out of work; a later connect must
  // find it ready again.
  if (impl_->io->stopped()) impl_->io->restart();
}

boost::asio::io_context* NetPump::io() {
  return impl_->io;
}

}  // namespace sh
