// SessionHost's part in the directory across hosts (see SessionHost.h).
#include <boost/asio/io_context.hpp>
#include <random>

#include "scene/net/SessionHost.h"

namespace sh {

namespace {

std::vector<uint8_t> bytesOf(const std::string& s) {
  return {s.begin(), s.end()};
}

// "a.b.c.RELAY.CONN" -> "RELAY.CONN".
std::string lastTwoTokens(const std::string& subject) {
  const auto last = subject.rfind('.');
  if (last == std::string::npos || last == 0) return "";
  const auto before = subject.rfind('.', last - 1);
  return before == std::string::npos ? "" : subject.substr(before + 1);
}

WebSocketServer::ConnId lastNumber(const std::string& subject) {
  const auto dot = subject.rfind('.');
  const std::string n = dot == std::string::npos ? subject : subject.substr(dot + 1);
  if (n.empty() || n.size() > 19 || n.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  return std::stoull(n);
}

}  // namespace

bool SessionHost::useNats(const std::string& url) {
  auto link = std::make_unique<NatsLink>(io_);
  if (!link->connect(url)) return false;
  nats_ = std::move(link);
  static std::random_device device;
  const char* hex = "0123456789abcdef";
  hostId_.clear();
  for (int i = 0; i < 12; ++i) hostId_ += hex[device() % 16];
  nats_->subscribe("shiphandler.in." + hostId_ + ".*.*",
                   [this](const std::string& subject, const std::string&, std::vector<uint8_t> b) {
                     remoteMessage(subject, std::move(b), false);
                   });
  nats_->subscribe("shiphandler.close." + hostId_ + ".*.*",
                   [this](const std::string& subject, const std::string&, std::vector<uint8_t> b) {
                     remoteMessage(subject, std::move(b), true);
                   });
  nats_->subscribe("shiphandler.out." + hostId_ + ".*",
                   [this](const std::string& subject, const std::string&, std::vector<uint8_t> b) {
                     socket_.send(lastNumber(subject),
                                  std::make_shared<const std::vector<uint8_t>>(std::move(b)));
                   });
  nats_->subscribe("shiphandler.bye." + hostId_ + ".*",
                   [this](const std::string& subject, const std::string&, std::vector<uint8_t> b) {
                     const WebSocketServer::ConnId id = lastNumber(subject);
                     relayed_.erase(id);
                     socket_.close(id, std::make_shared<const std::vector<uint8_t>>(std::move(b)));
                   });
  return true;
}

std::string SessionHost::openSession(const net::Keyframe* from) {
  const std::string code = rules_.openSession(from);
  if (!code.empty() && nats_)
    nats_->subscribe("shiphandler.where." + code,
                     [this](const std::string&, const std::string& reply, std::vector<uint8_t>) {
                       if (!reply.empty()) nats_->publish(reply, bytesOf(hostId_));
                     });
  return code;
}

bool SessionHost::relay(WebSocketServer::ConnId id, const net::Join& join) {
  if (!nats_) return false;
  Relayed& r = relayed_[id];
  r.askedAt = now();
  r.waiting.push_back(net::encode(join));
  const std::string inbox = nats_->newInbox();
  r.replySub = nats_->subscribe(inbox, [this, id](const std::string&, const std::string&,
                                                  std::vector<uint8_t> b) {
    const auto it = relayed_.find(id);
    if (it == relayed_.end() || !it->second.holder.empty()) return;
    Relayed& r = it->second;
    r.holder.assign(b.begin(), b.end());
    nats_->unsubscribe(r.replySub);
    r.replySub = -1;
    for (const auto& m : r.waiting)
      nats_->publish("shiphandler.in." + r.holder + "." + hostId_ + "." + std::to_string(id), m);
    r.waiting.clear();
  });
  nats_->publish("shiphandler.where." + join.code, {}, inbox);
  return true;
}

void SessionHost::relayMessage(WebSocketServer::ConnId id, std::span<const uint8_t> bytes) {
  Relayed& r = relayed_.at(id);
  if (r.holder.empty()) {
    if (r.waiting.size() < 16) r.waiting.emplace_back(bytes.begin(), bytes.end());
    return;
  }
  nats_->publish("shiphandler.in." + r.holder + "." + hostId_ + "." + std::to_string(id), bytes);
}

void SessionHost::relayClosed(WebSocketServer::ConnId id) {
  const auto it = relayed_.find(id);
  if (it == relayed_.end()) return;
  if (!it->second.holder.empty())
    nats_->publish(
        "shiphandler.close." + it->second.holder + "." + hostId_ + "." + std::to_string(id), {});
  if (it->second.replySub >= 0) nats_->unsubscribe(it->second.replySub);
  relayed_.erase(it);
}

// No host answered for the code in time: the client is told as if asked here.
void SessionHost::expireLookups() {
  const double t = now();
  for (auto it = relayed_.begin(); it != relayed_.end();) {
    if (it->second.holder.empty() && t - it->second.askedAt > kLookupSeconds) {
      if (it->second.replySub >= 0) nats_->unsubscribe(it->second.replySub);
      socket_.close(it->first, std::make_shared<const std::vector<uint8_t>>(
                                   net::encode(net::Bye{"no such session"})));
      it = relayed_.erase(it);
    } else {
      ++it;
    }
  }
}

void SessionHost::remoteMessage(const std::string& subject, std::vector<uint8_t> bytes,
                                bool closing) {
  const std::string name = lastTwoTokens(subject);
  if (name.empty()) return;
  auto it = remoteIds_.find(name);
  if (closing) {
    if (it == remoteIds_.end()) return;
    rules_.closed(it->second, now());
    remoteNames_.erase(it->second);
    remoteIds_.erase(it);
    return;
  }
  if (it == remoteIds_.end()) {
    const SessionServer::ConnId id = kRemoteBit | nextRemote_++;
    it = remoteIds_.emplace(name, id).first;
    remoteNames_[id] = name;
    rules_.opened(id);
  }
  rules_.message(it->second, bytes, now());
}

void SessionHost::sendOut(SessionServer::ConnId id, SessionServer::Bytes bytes, bool last) {
  const auto it = remoteNames_.find(id);
  if (it == remoteNames_.end() || !nats_) return;
  nats_->publish(std::string(last ? "shiphandler.bye." : "shiphandler.out.") + it->second, *bytes);
  if (last) {
    remoteIds_.erase(it->second);
    remoteNames_.erase(it);
  }
}

}  // namespace sh
