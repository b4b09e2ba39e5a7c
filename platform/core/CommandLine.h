#pragma once
// Every program's command line goes through CLI11 and these rules:
//   --help (-h)          usage on `out`, exit status 0, nothing else done
//   an unknown option,   one line on `err`: "<program>: <what is wrong> (see
//   a bad or missing     --help)", exit status 2
//   value
// A program that then fails to write what it was asked to write exits with 1.
#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace sh {

// Parses `args` (without the program name). Returns -1 when the program
// should go on, else the exit status to return at once.
int parseCommandLine(CLI::App& app, const std::vector<std::string>& args, std::ostream& out,
                     std::ostream& err);
int parseCommandLine(CLI::App& app, int argc, char** argv);

// A CLI11 check that wants a number from `lo` to `hi`: the whole text one
// finite number (never nan or inf, which compare false against any bound and
// so slip through CLI::Range), within the bounds.
CLI::Validator numberIn(double lo, double hi);

// Whether the file at `path` could be written, found out before a program
// spends its time on what it would write there: the file is opened for
// writing (an existing one is not changed; one made by the test is removed).
bool canWriteFile(const std::string& path);

// A CLI11 check that wants a whole text of the form WxH (both within [lo, hi]).
CLI::Validator sizeValidator(int lo, int hi);

}  // namespace sh
