#include "platform/net/WebSocketClient.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

namespace sh {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

struct WebSocketClient::Impl : std::enable_shared_from_this<WebSocketClient::Impl> {
  tcp::resolver resolver;
  websocket::stream<beast::tcp_stream> ws;
  std::size_t maxMessageBytes;
  Callbacks callbacks;
  beast::flat_buffer in;
  std::deque<std::vector<uint8_t>> queue;
  std::string host;
  bool open = false, writing = false, finished = false;

  Impl(asio::io_context& io, std::size_t max, Callbacks c)
      : resolver(io), ws(io), maxMessageBytes(max), callbacks(std::move(c)) {}

  void finish(const std::string& why) {
    if (finished) return;
    finished = true;
    open = false;
    queue.clear();
    beast::error_code ignored;
    resolver.cancel();
    beast::get_lowest_layer(ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(ws).close();
    if (callbacks.closed) callbacks.closed(why);
  }

  void read() {
    ws.async_read(in, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (self->finished) return;
      if (ec) return self->finish(ec.message());
      const auto data = self->in.cdata();
      if (self->callbacks.message)
        self->callbacks.message(
            std::span<const uint8_t>(static_cast<const uint8_t*>(data.data()), data.size()));
      self->in.consume(self->in.size());
      if (!self->finished) self->read();
    });
  }

  void flush() {
    if (finished || writing || queue.empty()) return;
    writing = true;
    ws.async_write(asio::buffer(queue.front()),
                   [self = shared_from_this()](beast::error_code ec, std::size_t) {
                     self->writing = false;
                     if (self->finished) return;
                     if (ec) return self->finish(ec.message());
                     self->queue.pop_front();
                     self->flush();
                   });
  }
};

WebSocketClient::WebSocketClient(NetPump& pump, std::size_t maxMessageBytes, Callbacks callbacks)
    : impl_(std::make_shared<Impl>(*pump.io(), maxMessageBytes, std::move(callbacks))) {}

WebSocketClient::~WebSocketClient() {
  impl_->callbacks = {};
  close();
}

void WebSocketClient::connect(const std::string& host, uint16_t port) {
  impl_->host = host + ":" + std::to_string(port);
  impl_->resolver.async_resolve(
      host, std::to_string(port),
      [self = impl_](beast::error_code ec, tcp::resolver::results_type results) {
        if (self->finished) return;
        if (ec) return self->finish(ec.message());
        beast::get_lowest_layer(self->ws).expires_after(std::chrono::seconds(5));
        beast::get_lowest_layer(self->ws).async_connect(
            results, [self](beast::error_code ec, const tcp::endpoint&) {
              if (self->finished) return;
              if (ec) return self->finish(ec.message());
              beast::get_lowest_layer(self->ws).expires_never();
              websocket::stream_base::timeout t =
                  websocket::stream_base::timeout::suggested(beast::role_type::client);
              t.handshake_timeout = std::chrono::seconds(5);
              self->ws.set_option(t);
              self->ws.read_message_max(self->maxMessageBytes);
              self->ws.binary(true);
              self->ws.async_handshake(self->host, "/", [self](beast::error_code ec) {
                if (self->finished) return;
                if (ec) return self->finish(ec.message());
                self->open = true;
                if (self->callbacks.opened) self->callbacks.opened();
                self->read();
                self->flush();
              });
            });
      });
}

void WebSocketClient::send(std::vector<uint8_t> bytes) {
  if (impl_->finished) return;
  impl_->queue.push_back(std::move(bytes));
  if (impl_->open) impl_->flush();
}

void WebSocketClient::close() {
  impl_->finish("closed by this side");
}

bool WebSocketClient::isOpen() const {
  return impl_->open;
}

}  // namespace sh
