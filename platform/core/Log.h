#pragma once
// The diagnostic log: lines for developers, never shown to the player.
// Lines go to stderr (unless muted) and to the capture buffer tests can read.
#include <string>
#include <string_view>
#include <vector>

namespace sh {

void logLine(std::string_view line);

class LogCapture {
 public:
  LogCapture();  // starts capturing (and mutes stderr) until destroyed
  ~LogCapture();
  const std::vector<std::string>& lines() const;
  bool contains(std::string_view fragment) const;
};

}  // namespace sh
