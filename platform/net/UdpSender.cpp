#include "platform/net/UdpSender.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sh {

UdpSender::~UdpSender() {
  close();
}

bool UdpSender::available() {
  return true;
}

bool UdpSender::open(const UdpEndpoint& to, bool broadcast) {
  close();
  to_ = to;
  broadcast_ = broadcast;
  error_.clear();
  fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd_ < 0) {
    error_ = std::strerror(errno);
    return false;
  }
  const int on = broadcast ? 1 : 0;
  if (::setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
    error_ = std::strerror(errno);
    close();
    return false;
  }
  return true;
}

bool UdpSender::send(std::string_view datagram) {
  if (fd_ < 0) {
    if (error_.empty()) error_ = "not open";
    return false;
  }
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(to_.port);
  a.sin_addr.s_addr = htonl(to_.address);
  // Unconnected: an unreachable port on the far side never comes back as an
  // error, so a plotter that is not running yet costs nothing.
  const ssize_t n = ::sendto(fd_, datagram.data(), datagram.size(), MSG_NOSIGNAL,
                             reinterpret_cast<const sockaddr*>(&a), sizeof a);
  if (n >= 0) return true;
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS) return true;
  error_ = std::strerror(errno);
  if (errno == EACCES && !broadcast_) error_ += " (a broadcast address wants Broadcast ON)";
  return false;
}

void UdpSender::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace sh
