#pragma once
// The diagnostic log: lines for developers, never shown to the player.
// Lines go to stderr (unless muted) and to the capture buffer tests can read.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sh {

void logLine(std::string_view line);

// The last lines logged (at most kLogTailLines, each cut at kLogTailWidth
// bytes), oldest first, each ended by '\n', copied into `out` (at most `cap`
// bytes); the count of bytes copied. It takes no lock and allocates nothing,
// so a fatal-signal handler may call it (a line being written meanwhile may
// come out torn).
constexpr size_t kLogTailLines = 24;
constexpr size_t kLogTailWidth = 240;
size_t copyLogTail(char* out, size_t cap);

class LogCapture {
 public:
  LogCapture();  // starts capturing (and mutes stderr) until destroyed
  ~LogCapture();
  const std::vector<std::string>& lines() const;
  bool contains(std::string_view fragment) const;
};

}  // namespace sh
