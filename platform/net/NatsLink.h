#pragma once
// A connection to a NATS server (Debian's libnats, the C client) whose
// messages are handed to the caller's io_context: the client's own threads
// only copy a message and post it, so every handler runs on the thread that
// runs the io_context, beside the WebSocket servers, and needs no locks.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace boost::asio {
class io_context;
}

namespace sh {

class NatsLink {
 public:
  using Handler = std::function<void(const std::string& subject, const std::string& reply,
                                     std::vector<uint8_t> data)>;

  explicit NatsLink(boost::asio::io_context& io);
  ~NatsLink();
  NatsLink(const NatsLink&) = delete;
  NatsLink& operator=(const NatsLink&) = delete;

  // Connects (waiting at most about two seconds). False, with one log line,
  // when there is no server there.
  bool connect(const std::string& url);
  bool connected() const;

  // Subscribes to a subject (with the usual * and > wildcards); the id is
  // for unsubscribe. -1 when it fails.
  int subscribe(const std::string& subject, Handler handler);
  void unsubscribe(int id);
  void publish(const std::string& subject, std::span<const uint8_t> data,
               const std::string& reply = "");
  // A subject of its own for replies.
  std::string newInbox();
  // Frees what the NATS client keeps for the whole program; call once at
  // the end, after every link is gone.
  static void closeLibrary();

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace sh
