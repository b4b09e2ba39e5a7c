#include "platform/net/WebSocketClient.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <charconv>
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

WebSocketClient::WebSocketClient(asio::io_context& io, std::size_t maxMessageBytes,
                                 Callbacks callbacks)
    : impl_(std::make_shared<Impl>(io, maxMessageBytes, std::move(callbacks))) {}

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

bool parseWebSocketAddress(const std::string& text, std::string& host, uint16_t& port) {
  std::string s = text;
  if (s.rfind("ws://", 0) == 0) s = s.substr(5);
  while (!s.empty() && s.back() == '/') s.pop_back();
  const auto colon = s.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == s.size()) return false;
  unsigned value = 0;
  const char* first = s.data() + colon + 1;
  const char* last = s.data() + s.size();
  const auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last || value == 0 || value > 65535) return false;
  host = s.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  port = static_cast<uint16_t>(value);
  return true;
}

}  // namespace sh
