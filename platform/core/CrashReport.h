#pragma once
// A crash report: when the game dies of a fatal signal (a bad memory access,
// a bus error, an arithmetic fault, an illegal instruction, an abort) or of an
// exception nobody caught, it writes a short text file into the data folder:
// the game's version, the platform, what killed it, the last log lines and a
// backtrace with function names, files and lines (libbacktrace, from GCC,
// reading the game's own debug information). The next start takes the report
// (takeCrashReport) and tells the player where it is.
//
// The signal handler runs on a stack of its own (a stack overflow still gets
// its report), writes with plain system calls, and then lets the signal kill
// the process as it would have, so the exit status still names it.
#include <string>

namespace sh {

inline constexpr const char* kCrashReportFile = "crash-report.txt";
// The name a taken report is kept under until the next crash's is taken.
inline constexpr const char* kPreviousCrashReportFile = "crash-report-previous.txt";

// Installs the handlers for this process; `folder` is the data folder (with
// or without its trailing '/'; empty: nothing is installed). The browser has
// neither signals nor a debug reader, so there it does nothing.
void installCrashReport(const std::string& folder, const std::string& program);

// The game's version as a report names it: the project's version and the
// commit it was configured from.
const char* gameVersion();

// When the folder holds a report of an earlier run: it is moved to
// kPreviousCrashReportFile (its C++ names made readable on the way) and
// that path is returned; otherwise "".
std::string takeCrashReport(const std::string& folder);

}  // namespace sh
