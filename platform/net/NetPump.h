#pragma once
// The loop a client's network runs on. On the desktop an Asio io_context
// (its own, or the caller's, so a test or a tool can run servers and clients
// on one thread); in the browser the page's own event loop, which needs no
// pumping. The game calls poll() once a frame.
#include <memory>

namespace boost::asio {
class io_context;
}

namespace sh {

class NetPump {
 public:
  NetPump();
  explicit NetPump(boost::asio::io_context& io);  // not in the browser
  ~NetPump();
  NetPump(const NetPump&) = delete;
  NetPump& operator=(const NetPump&) = delete;

  // Runs what is ready without waiting.
  void poll();
  // The desktop's loop (null in the browser).
  boost::asio::io_context* io();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sh
