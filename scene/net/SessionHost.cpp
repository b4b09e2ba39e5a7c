#include "scene/net/SessionHost.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

namespace sh {

struct SessionHost::Timer {
  explicit Timer(boost::asio::io_context& io) : timer(io) {}
  boost::asio::steady_timer timer;
};

namespace {
constexpr std::chrono::microseconds kTick(20000);
}

SessionHost::SessionHost(boost::asio::io_context& io, SessionServerOptions options,
                         WebSocketServer::Limits limits)
    : epoch_(std::chrono::steady_clock::now()),
      socket_(io, limits,
              {[this](WebSocketServer::ConnId id) { rules_.opened(id); },
               [this](WebSocketServer::ConnId id, std::span<const uint8_t> b) {
                 if (relayed_.count(id))
                   relayMessage(id, b);
                 else
                   rules_.message(id, b, now());
               },
               [this](WebSocketServer::ConnId id) {
                 if (relayed_.count(id))
                   relayClosed(id);
                 else
                   rules_.closed(id, now());
               }}),
      rules_(std::move(options), {[this](SessionServer::ConnId id, SessionServer::Bytes b) {
                                    if (id & kRemoteBit)
                                      sendOut(id, std::move(b), false);
                                    else
                                      socket_.send(id, std::move(b));
                                  },
                                  [this](SessionServer::ConnId id, SessionServer::Bytes last) {
                                    if (id & kRemoteBit)
                                      sendOut(id, std::move(last), true);
                                    else
                                      socket_.close(id, std::move(last));
                                  }}),
      timer_(std::make_unique<Timer>(io)),
      io_(io) {
  rules_.elsewhere = [this](SessionServer::ConnId id, const net::Join& j) {
    return !(id & kRemoteBit) && relay(id, j);
  };
}

SessionHost::~SessionHost() {
  stop();
}

double SessionHost::now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

bool SessionHost::start(const std::string& address, uint16_t port) {
  if (!socket_.listen(address, port)) return false;
  running_ = true;
  epoch_ = std::chrono::steady_clock::now();
  timer_->timer.expires_at(epoch_ + kTick);
  arm();
  return true;
}

void SessionHost::stop() {
  if (!running_) return;
  running_ = false;
  timer_->timer.cancel();
  socket_.stop();
  nats_.reset();
}

// Real-time pacing (the one place the server reads the clock): the n-th tick
// is due n fiftieths of a second after the start.
void SessionHost::arm() {
  timer_->timer.async_wait([this](const boost::system::error_code& ec) {
    if (ec || !running_) return;
    const auto nowAt = std::chrono::steady_clock::now();
    int run = 0;
    auto due = timer_->timer.expiry();
    expireLookups();
    while (due <= nowAt && run < kMaxCatchUpTicks) {
      rules_.tick(now());
      ++ticks_;
      ++run;
      due += kTick;
    }
    while (due <= nowAt) {
      ++late_;
      due += kTick;
    }
    timer_->timer.expires_at(due);
    arm();
  });
}

}  // namespace sh
