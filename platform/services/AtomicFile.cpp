#include "platform/services/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace sh {
namespace {

bool fail(const std::string& path, const char* what) {
  logLine("cannot write " + path + ": " + what + " (" + std::strerror(errno) + ")");
  return false;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string tmp = path + ".new";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(path, "open");
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      ::unlink(tmp.c_str());
      return fail(path, "write");
    }
    done += static_cast<size_t>(n);
  }
  // The data must be on the disk before the rename makes it the file.
  if (::fsync(fd) != 0) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail(path, "flush");
  }
  if (::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return fail(path, "close");
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return fail(path, "rename");
  }
  return true;
}

bool readWholeFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return false;
  out = s.str();
  return true;
}

}  // namespace sh
