#include "platform/core/CrashReport.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <memory>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/input/PlatformName.h"

#ifndef __EMSCRIPTEN__
#include <backtrace.h>
#endif

#ifndef SH_VERSION
#define SH_VERSION "unknown"
#endif

namespace sh {

const char* gameVersion() {
  return SH_VERSION;
}

namespace {

std::string withSlash(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

}  // namespace

#ifndef __EMSCRIPTEN__
namespace {

// Everything the handler needs, made before any crash: it allocates nothing.
constexpr size_t kPathMax = 4096;
char gReportPath[kPathMax];
char gTemporaryPath[kPathMax];
char gProgram[128];
char gPlatform[64];
backtrace_state* gBacktrace = nullptr;
volatile std::sig_atomic_t gReporting = 0;
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Plain writes of text and numbers, safe inside a signal handler.
struct Out {
  int fd;
  void text(const char* s) { bytes(s, std::strlen(s)); }
  void bytes(const char* s, size_t n) {
    while (n > 0) {
      const ssize_t w = ::write(fd, s, n);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return;
      s += w;
      n -= static_cast<size_t>(w);
    }
  }
  void number(unsigned long long v, unsigned base = 10) {
    char buf[24];
    size_t i = sizeof buf;
    do {
      buf[--i] = "0123456789abcdef"[v % base];
      v /= base;
    } while (v > 0 && i > 0);
    bytes(buf + i, sizeof buf - i);
  }
};

const char* signalName(int sig) {
  switch (sig) {
    case SIGSEGV:
      return "SIGSEGV (a bad memory access)";
    case SIGBUS:
      return "SIGBUS (a bus error)";
    case SIGFPE:
      return "SIGFPE (an arithmetic fault)";
    case SIGILL:
      return "SIGILL (an illegal instruction)";
    case SIGABRT:
      return "SIGABRT (the program aborted)";
    default:
      return "a fatal signal";
  }
}

int frameLine(void* data, uintptr_t pc, const char* file, int line, const char* function) {
  Out& out = *static_cast<Out*>(data);
  out.text("  0x");
  out.number(pc, 16);
  out.text(" ");
  out.text(function ? function : "??");
  if (file) {
    out.text(" at ");
    out.text(file);
    out.text(":");
    out.number(static_cast<unsigned>(line));
  }
  out.text("\n");
  return 0;
}

void frameError(void* data, const char* msg, int) {
  Out& out = *static_cast<Out*>(data);
  out.text("  (backtrace: ");
  out.text(msg);
  out.text(")\n");
}

// The report, whole, written beside its name and renamed into place.
void writeReport(const char* cause, const char* detail) {
  if (gReporting) return;
  gReporting = 1;
  const int fd = ::open(gTemporaryPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  Out out{fd};
  out.text("Shiphandler crash report\nprogram: ");
  out.text(gProgram);
  out.text("\nversion: ");
  out.text(gameVersion());
  out.text("\nplatform: ");
  out.text(gPlatform);
  out.text("\ntime: ");
  out.number(static_cast<unsigned long long>(std::time(nullptr)));
  out.text(" (seconds since 1970-01-01 UTC)\ncause: ");
  out.text(cause);
  if (detail) {
    out.text(": ");
    out.text(detail);
  }
  out.text("\n\nlast log lines:\n");
  static char tail[kLogTailLines * (kLogTailWidth + 1)];
  out.bytes(tail, copyLogTail(tail, sizeof tail));
  out.text("\nbacktrace (innermost first):\n");
  if (gBacktrace)
    backtrace_full(gBacktrace, 0, frameLine, frameError, &out);
  else
    out.text("  (no debug reader)\n");
  ::fsync(fd);
  ::close(fd);
  ::rename(gTemporaryPath, gReportPath);
}

void onFatalSignal(int sig) {
  writeReport(signalName(sig), nullptr);
  // Die of the same signal, as without the report.
  std::signal(sig, SIG_DFL);
  ::raise(sig);
}

void onTerminate() {
  const char* what = "of an unknown type";
  std::string text;
  if (std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      text = x.what();
      what = text.c_str();
    } catch (...) {
    }
  } else {
    what = "std::terminate called without an exception";
  }
  writeReport("an exception nobody caught", what);
  std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

void copyInto(char* to, size_t cap, const std::string& s) {
  const size_t n = s.copy(to, cap - 1);
  to[n] = '\0';
}

}  // namespace

void installCrashReport(const std::string& folder, const std::string& program) {
  if (folder.empty()) return;
  const std::string report = withSlash(folder) + kCrashReportFile;
  if (report.size() + 16 >= kPathMax) return;
  copyInto(gReportPath, kPathMax, report);
  copyInto(gTemporaryPath, kPathMax, report + ".new");
  copyInto(gProgram, sizeof gProgram, program);
  copyInto(gPlatform, sizeof gPlatform, platformName());
  // The reader of our own executable's debug information; it reads it only
  // when a report asks for a backtrace.
  gBacktrace = backtrace_create_state(nullptr, 1, nullptr, nullptr);

  static std::unique_ptr<char[]> stack;
  constexpr size_t kStackBytes = 256 * 1024;
  if (!stack) stack = std::make_unique<char[]>(kStackBytes);
  stack_t ss{};
  ss.ss_sp = stack.get();
  ss.ss_size = kStackBytes;
  ::sigaltstack(&ss, nullptr);
  struct sigaction sa {};
  sa.sa_handler = onFatalSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_ONSTACK;
  for (int sig : kSignals) ::sigaction(sig, &sa, nullptr);
  std::set_terminate(onTerminate);
}

#else

void installCrashReport(const std::string&, const std::string&) {}

#endif

namespace {

// "_ZN2sh3fooEv" and its like, wherever they stand in the text, as C++.
std::string demangled(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t at = text.find("_Z", i);
    if (at == std::string::npos) {
      out.append(text, i, std::string::npos);
      break;
    }
    out.append(text, i, at - i);
    size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
    const std::string name = text.substr(at, end - at);
    int status = 0;
    char* plain = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    out += status == 0 && plain ? plain : name;
    std::free(plain);
    i = end;
  }
  return out;
}

}  // namespace

std::string takeCrashReport(const std::string& folder) {
  if (folder.empty()) return {};
  const std::string from = withSlash(folder) + kCrashReportFile;
  const std::string to = withSlash(folder) + kPreviousCrashReportFile;
  std::string text;
  switch (readFileBounded(from, 1 << 20, text)) {
    case ReadResult::missing:
      return {};
    case ReadResult::ok:
      if (!writeFileAtomically(to, demangled(text))) return {};
      break;
    default:
      // Too large or unreadable to rewrite: kept as it came.
      if (std::rename(from.c_str(), to.c_str()) != 0) return {};
      break;
  }
  std::remove(from.c_str());
  logLine("crash report of the last run kept in " + to);
  return to;
}

}  // namespace sh
