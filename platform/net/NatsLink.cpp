#include "platform/net/NatsLink.h"

#include <nats/nats.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <map>

#include "platform/core/Log.h"

namespace sh {

struct NatsLink::Impl : std::enable_shared_from_this<NatsLink::Impl> {
  // What a subscription's callback needs; kept until the connection is gone,
  // since the client's threads may still hold it while a subscription ends.
  struct Closure {
    boost::asio::io_context* io = nullptr;
    std::weak_ptr<Impl> link;
    int id = 0;
  };
  boost::asio::io_context& io;
  natsConnection* nc = nullptr;
  std::map<int, std::pair<natsSubscription*, Handler>> subs;
  std::vector<std::unique_ptr<Closure>> closures;
  int nextId = 1;

  explicit Impl(boost::asio::io_context& i) : io(i) {}

  static void received(natsConnection*, natsSubscription*, natsMsg* msg, void* closure) {
    const auto* c = static_cast<const Closure*>(closure);
    std::string subject = natsMsg_GetSubject(msg) ? natsMsg_GetSubject(msg) : "";
    std::string reply = natsMsg_GetReply(msg) ? natsMsg_GetReply(msg) : "";
    const auto* data = reinterpret_cast<const uint8_t*>(natsMsg_GetData(msg));
    std::vector<uint8_t> bytes(data, data + natsMsg_GetDataLength(msg));
    natsMsg_Destroy(msg);
    boost::asio::post(*c->io, [link = c->link, id = c->id, subject = std::move(subject),
                               reply = std::move(reply), bytes = std::move(bytes)]() mutable {
      const auto self = link.lock();
      if (!self) return;
      const auto it = self->subs.find(id);
      if (it == self->subs.end() || !it->second.second) return;
      // A copy: the handler may end its own subscription.
      const Handler handler = it->second.second;
      handler(subject, reply, std::move(bytes));
    });
  }
};

NatsLink::NatsLink(boost::asio::io_context& io) : impl_(std::make_shared<Impl>(io)) {}

NatsLink::~NatsLink() {
  if (impl_->nc) natsConnection_Close(impl_->nc);
  for (auto& [id, s] : impl_->subs) natsSubscription_Destroy(s.first);
  impl_->subs.clear();
  if (impl_->nc) natsConnection_Destroy(impl_->nc);
  impl_->nc = nullptr;
}

bool NatsLink::connect(const std::string& url) {
  natsOptions* opts = nullptr;
  natsStatus s = natsOptions_Create(&opts);
  if (s == NATS_OK) s = natsOptions_SetURL(opts, url.c_str());
  if (s == NATS_OK) s = natsOptions_SetTimeout(opts, 2000);
  if (s == NATS_OK) s = natsConnection_Connect(&impl_->nc, opts);
  natsOptions_Destroy(opts);
  if (s != NATS_OK) {
    logLine("network: no NATS server at " + url + ": " + natsStatus_GetText(s));
    impl_->nc = nullptr;
    return false;
  }
  return true;
}

bool NatsLink::connected() const {
  return impl_->nc != nullptr;
}

int NatsLink::subscribe(const std::string& subject, Handler handler) {
  if (!impl_->nc) return -1;
  auto c = std::make_unique<Impl::Closure>();
  c->io = &impl_->io;
  c->link = impl_;
  c->id = impl_->nextId++;
  natsSubscription* sub = nullptr;
  if (natsConnection_Subscribe(&sub, impl_->nc, subject.c_str(), &Impl::received, c.get()) !=
      NATS_OK)
    return -1;
  impl_->subs[c->id] = {sub, std::move(handler)};
  const int id = c->id;
  impl_->closures.push_back(std::move(c));
  return id;
}

void NatsLink::unsubscribe(int id) {
  const auto it = impl_->subs.find(id);
  if (it == impl_->subs.end()) return;
  natsSubscription_Unsubscribe(it->second.first);
  natsSubscription_Destroy(it->second.first);
  impl_->subs.erase(it);
}

void NatsLink::publish(const std::string& subject, std::span<const uint8_t> data,
                       const std::string& reply) {
  if (!impl_->nc) return;
  const void* p = data.empty() ? "" : static_cast<const void*>(data.data());
  const int n = static_cast<int>(data.size());
  if (reply.empty())
    natsConnection_Publish(impl_->nc, subject.c_str(), p, n);
  else
    natsConnection_PublishRequest(impl_->nc, subject.c_str(), reply.c_str(), p, n);
}

std::string NatsLink::newInbox() {
  natsInbox* inbox = nullptr;
  if (natsInbox_Create(&inbox) != NATS_OK) return "";
  std::string s = inbox;
  natsInbox_Destroy(inbox);
  return s;
}

void NatsLink::closeLibrary() {
  nats_Close();
}

}  // namespace sh
