#include "platform/core/CommandLine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace sh {

int parseCommandLine(CLI::App& app, const std::vector<std::string>& args, std::ostream& out,
                     std::ostream& err) {
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::ParseError& e) {
    err << app.get_name() << ": " << e.what() << " (see --help)\n";
    return 2;
  }
  return -1;
}

int parseCommandLine(CLI::App& app, int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return parseCommandLine(app, args, std::cout, std::cerr);
}

namespace {
std::string shortNumber(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}
}  // namespace

CLI::Validator numberIn(double lo, double hi) {
  const std::string range = "from " + shortNumber(lo) + " to " + shortNumber(hi);
  return CLI::Validator(
      [lo, hi, range](std::string& text) -> std::string {
        char* end = nullptr;
        errno = 0;
        const double v = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v) || v < lo ||
            v > hi)
          return "wants a number " + range + ", not '" + text + "'";
        return {};
      },
      "NUMBER " + range);
}

bool canWriteFile(const std::string& path) {
  const bool existed = ::access(path.c_str(), F_OK) == 0;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  if (!existed) ::unlink(path.c_str());
  return true;
}

CLI::Validator sizeValidator(int lo, int hi) {
  return CLI::Validator(
      [lo, hi](std::string& text) -> std::string {
        const size_t x = text.find('x');
        int w = 0, h = 0;
        const char* end = text.data() + text.size();
        const auto a =
            std::from_chars(text.data(), text.data() + (x == std::string::npos ? 0 : x), w);
        const auto b = x == std::string::npos ? a : std::from_chars(text.data() + x + 1, end, h);
        if (x == std::string::npos || a.ec != std::errc() || a.ptr != text.data() + x ||
            b.ec != std::errc() || b.ptr != end || w < lo || h < lo || w > hi || h > hi)
          return "wants WxH with whole numbers from " + std::to_string(lo) + " to " +
                 std::to_string(hi) + ", not '" + text + "'";
        return {};
      },
      "WxH");
}

}  // namespace sh
