#include "scene/trials/TrialsTool.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "scene/trials/TrialsReport.h"

namespace sh::trials {
namespace {

std::vector<std::string> split(const std::string& list) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = list.find(',', start);
    const size_t end = comma == std::string::npos ? list.size() : comma;
    std::string item = list.substr(start, end - start);
    const size_t a = item.find_first_not_of(' ');
    const size_t b = item.find_last_not_of(' ');
    parts.push_back(a == std::string::npos ? std::string() : item.substr(a, b - a + 1));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

bool manoeuvreFromName(const std::string& n, Manoeuvre& m) {
  if (n == "turn")
    m = Manoeuvre::Turn;
  else if (n == "zigzag10")
    m = Manoeuvre::ZigZag10;
  else if (n == "zigzag20")
    m = Manoeuvre::ZigZag20;
  else if (n == "crashstop")
    m = Manoeuvre::CrashStop;
  else
    return false;
  return true;
}

std::string fileStem(const ShipTrials& t, const Run& r) {
  return std::string(t.type->key) + "_" + r.name;
}

}  // namespace

void printUsage(std::ostream& out) {
  out << "usage: shiphandler-trials [--ships LIST] [--manoeuvres LIST] [--time-scale S] "
         "[--out DIR]\n"
         "  --ships LIST        comma-separated option texts or keys (default: all):\n";
  for (const ShipType& t : shipTypes())
    out << "                        " << t.key << "  \"" << t.option << "\"\n";
  out << "  --manoeuvres LIST   turn,zigzag10,zigzag20,crashstop (default: all)\n"
         "  --time-scale S      simulation time scale, > 0 (default 0.1)\n"
         "  --out DIR           folder for the CSV tracks and SVG plots (default trials)\n"
         "  --help              this text\n";
}

bool parseOptions(const std::vector<std::string>& args, ToolOptions& o, std::ostream& err) {
  bool shipsGiven = false, manoeuvresGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    if (a != "--ships" && a != "--manoeuvres" && a != "--time-scale" && a != "--out") {
      err << "shiphandler-trials: unknown option '" << a << "' (see --help)\n";
      return false;
    }
    if (i + 1 >= args.size()) {
      err << "shiphandler-trials: " << a << " needs a value\n";
      return false;
    }
    const std::string& value = args[++i];
    if (a == "--ships") {
      shipsGiven = true;
      o.ships.clear();
      for (const std::string& n : split(value)) {
        const ShipType* t = findShipType(n);
        if (!t) {
          err << "shiphandler-trials: unknown ship '" << n << "' (see --help for the list)\n";
          return false;
        }
        if (std::find(o.ships.begin(), o.ships.end(), t) == o.ships.end()) o.ships.push_back(t);
      }
    } else if (a == "--manoeuvres") {
      manoeuvresGiven = true;
      o.manoeuvres.clear();
      for (const std::string& n : split(value)) {
        Manoeuvre m;
        if (!manoeuvreFromName(n, m)) {
          err << "shiphandler-trials: unknown manoeuvre '" << n
              << "' (turn, zigzag10, zigzag20, crashstop)\n";
          return false;
        }
        if (std::find(o.manoeuvres.begin(), o.manoeuvres.end(), m) == o.manoeuvres.end())
          o.manoeuvres.push_back(m);
      }
    } else if (a == "--time-scale") {
      char* end = nullptr;
      const double s = std::strtod(value.c_str(), &end);
      if (value.empty() || *end != '\0' || !std::isfinite(s) || s <= 0.0 || s > 10.0) {
        err << "shiphandler-trials: --time-scale needs a number above 0 and at most 10, not '"
            << value << "'\n";
        return false;
      }
      o.run.timeScale = static_cast<float>(s);
    } else {
      if (value.empty()) {
        err << "shiphandler-trials: --out needs a folder name\n";
        return false;
      }
      o.out = value;
    }
  }
  if (!shipsGiven)
    for (const ShipType& t : shipTypes()) o.ships.push_back(&t);
  if (!manoeuvresGiven)
    o.manoeuvres = {Manoeuvre::Turn, Manoeuvre::ZigZag10, Manoeuvre::ZigZag20,
                    Manoeuvre::CrashStop};
  return true;
}

int runTrialsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ToolOptions o;
  if (!parseOptions(args, o, err)) return 2;
  if (o.help) {
    printUsage(out);
    return 0;
  }
  const std::filesystem::path dir(o.out);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    err << "shiphandler-trials: cannot create the output folder '" << o.out
        << "': " << (ec ? ec.message() : "not a folder") << "\n";
    return 1;
  }

  out << "Sea trials at time scale " << o.run.timeScale << " (fixed step "
      << o.run.timeScale / 50.0f << " s simulated); rudder 35 deg for the turns; "
      << "ship length L = scene length of the hull = 49 x scale\n\n";
  const auto t0 = std::chrono::steady_clock::now();
  long steps = 0;
  int failures = 0;
  for (const ShipType* type : o.ships) {
    const ShipTrials t = runTrials(*type, o.manoeuvres, o.run);
    steps += t.fixedSteps;
    printTable(out, t);
    for (const Run& r : t.runs) {
      const std::string stem = fileStem(t, r);
      if (!writeCsv(dir / (stem + ".csv"), r, o.run.csvStride)) ++failures;
      if (!writeSvg(dir / (stem + ".svg"), r, t)) ++failures;
    }
    out << "\n";
    out.flush();
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  out << "ran " << steps << " fixed steps in " << secs << " s of real time ("
      << (steps > 0 ? secs * 1e9 / static_cast<double>(steps) : 0.0) << " ns per step); "
      << "tracks in " << dir.string() << "/\n";
  if (failures) {
    err << "shiphandler-trials: " << failures << " output file(s) could not be written in '"
        << o.out << "'\n";
    return 1;
  }
  return 0;
}

}  // namespace sh::trials
