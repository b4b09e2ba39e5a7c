#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Log.h"

namespace sh {
namespace {

bool fail(const std::string& path, const char* what, int* error) {
  const int e = errno;
  if (error) *error = e;
  logLine("cannot write " + path + ": " + what + " (" + std::strerror(e) + ")");
  return false;
}

// A name beside `path` that no other process and no other write of this one
// uses at the same time.
std::string temporaryName(const std::string& path) {
  static std::atomic<unsigned> serial{0};
  return path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, int* error) {
  const std::string tmp = temporaryName(path);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return fail(path, "open", error);
  auto abandon = [&](const char* what) {
    const int e = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    errno = e;
    return fail(path, what, error);
  };
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return abandon("write");
    }
    done += static_cast<size_t>(n);
  }
  // The data must be on the disk before the rename makes it the file.
  if (::fsync(fd) != 0) return abandon("flush");
  if (::close(fd) != 0) {
    const int e = errno;
    ::unlink(tmp.c_str());
    errno = e;
    return fail(path, "close", error);
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    const int e = errno;
    ::unlink(tmp.c_str());
    errno = e;
    return fail(path, "rename", error);
  }
  // The rename lives in the folder's own blocks: flushed too, a power cut
  // after this point cannot bring the old name back. The new bytes are in
  // place whatever this says (file systems that keep no folders on a disk
  // refuse it), so it is not a failure of the save.
  const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::string writeErrorText(int error) {
  switch (error) {
    case ENOSPC:
      return "no space left on the device";
    case EDQUOT:
      return "the disk quota is used up";
    case EROFS:
      return "the data folder is read-only";
    case EACCES:
    case EPERM:
      return "no permission to write in the data folder";
    case ENOTDIR:
    case ENOENT:
      return "the data folder is missing or not a folder";
    case EISDIR:
      return "a folder stands where the file should be";
    case EIO:
      return "the device reported an error";
    default: {
      std::string s = std::strerror(error);
      if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
      return s;
    }
  }
}

ReadResult readFileBounded(const std::string& path, size_t maxBytes, std::string& out) {
  out.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return errno == ENOENT ? ReadResult::missing : ReadResult::failed;
  // One byte past the bound tells a file of exactly maxBytes from a longer one.
  std::string bytes(maxBytes + 1, '\0');
  const size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
  const bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) return ReadResult::failed;
  if (n > maxBytes) return ReadResult::tooLarge;
  bytes.resize(n);
  out = std::move(bytes);
  return ReadResult::ok;
}

}  // namespace sh
