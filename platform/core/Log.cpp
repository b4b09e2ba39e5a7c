#include "platform/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace sh {
namespace {
std::mutex gMutex;
std::vector<std::string> gCaptured;
int gCaptureDepth = 0;

// The ring of the last lines, for a crash report: fixed buffers, filled
// under gMutex, read without it.
struct TailLine {
  std::atomic<size_t> length{0};
  char bytes[kLogTailWidth];
};
TailLine gTail[kLogTailLines];
std::atomic<size_t> gTailCount{0};

void keepInTail(std::string_view line) {
  const size_t at = gTailCount.load(std::memory_order_relaxed) % kLogTailLines;
  const size_t n = std::min(line.size(), kLogTailWidth);
  gTail[at].length.store(0, std::memory_order_relaxed);
  std::memcpy(gTail[at].bytes, line.data(), n);
  gTail[at].length.store(n, std::memory_order_release);
  gTailCount.fetch_add(1, std::memory_order_release);
}
}  // namespace

size_t copyLogTail(char* out, size_t cap) {
  const size_t count = gTailCount.load(std::memory_order_acquire);
  const size_t first = count > kLogTailLines ? count - kLogTailLines : 0;
  size_t done = 0;
  for (size_t i = first; i < count; ++i) {
    const TailLine& t = gTail[i % kLogTailLines];
    const size_t n = std::min(t.length.load(std::memory_order_acquire), kLogTailWidth);
    if (done + n + 1 > cap) break;
    std::memcpy(out + done, t.bytes, n);
    done += n;
    out[done++] = '\n';
  }
  return done;
}

void logLine(std::string_view line) {
  // SDK completions may log from their own threads, hence the lock.
  std::lock_guard<std::mutex> lock(gMutex);
  keepInTail(line);
  if (gCaptureDepth > 0) {
    gCaptured.emplace_back(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (gCaptureDepth++ == 0) gCaptured.clear();
}
LogCapture::~LogCapture() {
  std::lock_guard<std::mutex> lock(gMutex);
  --gCaptureDepth;
}
const std::vector<std::string>& LogCapture::lines() const {
  return gCaptured;
}
bool LogCapture::contains(std::string_view fragment) const {
  std::lock_guard<std::mutex> lock(gMutex);
  for (auto& l : gCaptured)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace sh
