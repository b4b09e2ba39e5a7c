#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace sh {
namespace {
std::mutex gMutex;
std::vector<std::string> gCaptured;
int gCaptureDepth = 0;
}  // namespace

void logLine(std::string_view line) {
  // SDK completions may log from their own threads, hence the lock.
  std::lock_guard<std::mutex> lock(gMutex);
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
