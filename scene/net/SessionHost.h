#pragma once
// A session server on a socket: the rules of SessionServer behind a
// WebSocket server (platform/net/WebSocketServer), ticked fifty times a real
// second by a timer on the same io_context, so that one thread runs it all.
// When the thread falls behind, at most kMaxCatchUpTicks ticks run at once
// and the rest are let go (the sessions run slow rather than spiral).
#include <chrono>
#include <memory>
#include <string>

#include "platform/net/WebSocketServer.h"
#include "scene/net/SessionServer.h"

namespace sh {

class SessionHost {
 public:
  static constexpr int kMaxCatchUpTicks = 5;

  SessionHost(boost::asio::io_context& io, SessionServerOptions options,
              WebSocketServer::Limits limits);
  ~SessionHost();

  // Listens (port 0: a free one) and starts ticking. False when it cannot listen.
  bool start(const std::string& address, uint16_t port);
  void stop();
  uint16_t port() const { return socket_.port(); }
  SessionServer& rules() { return rules_; }
  uint64_t ticks() const { return ticks_; }
  uint64_t lateTicks() const { return late_; }  // ticks let go while behind

 private:
  struct Timer;
  std::chrono::steady_clock::time_point epoch_;
  WebSocketServer socket_;
  SessionServer rules_;
  std::unique_ptr<Timer> timer_;
  uint64_t ticks_ = 0, late_ = 0;
  bool running_ = false;

  double now() const;
  void arm();
};

}  // namespace sh
