#pragma once
// gpsd's decoder (gpsdecode, Debian's gpsd-clients) run over a recorded
// stream of sentences: an independent reading of what a chart plotter gets.
// AIS messages come back as gpsd's JSON (its other JSON, such as the ATT
// record it writes for HDT, is left out), unscaled (the raw fields: 1/10000
// minute of latitude, tenths of a knot ...); the NMEA sentences gpsd knows
// (RMC, GGA, VTG, HDT) come back as the lines its NMEA driver logs at debug
// level 6, in the order the sentences arrived. A sentence with a wrong
// checksum is dropped by gpsd before it is decoded.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sh::test {

inline bool gpsdecodeInstalled() {
  return std::system("command -v gpsdecode >/dev/null 2>&1") == 0;
}

struct GpsdRecord {
  std::string kind;  // "RMC", "GGA", "VTG", "HDT"
  std::string line;  // gpsd's own line, from the kind on
  // A field of the line written "name=value" (RMC, GGA: lat, lon, speed in
  // m/s, track; VTG: course(T), speed in m/s) or HDT's heading; NaN if absent.
  double field(const std::string& name) const {
    const std::string key = kind == "HDT" ? "heading " : name + "=";
    const size_t at = line.find(key);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(line.c_str() + at + key.size(), nullptr);
  }
  std::string text(const std::string& name) const {
    const size_t at = line.find(name + "=");
    if (at == std::string::npos) return "";
    const size_t from = at + name.size() + 1;
    return line.substr(from, line.find_first_of(" ,", from) - from);
  }
};

struct GpsdDecoded {
  std::vector<nlohmann::json> ais;
  std::vector<GpsdRecord> nmea;
};

inline GpsdDecoded gpsdecode(const std::string& stream) {
  GpsdDecoded d;
  std::string file = (std::filesystem::temp_directory_path() / "sh-nmea-XXXXXX").string();
  const int fd = mkstemp(file.data());
  if (fd < 0) {
    ADD_FAILURE() << "no temporary file";
    return d;
  }
  close(fd);
  std::ofstream(file, std::ios::binary) << stream;
  // Two runs: the JSON alone, then the debug lines alone (the driver's lines
  // do not all end in a newline, so the two would run into each other).
  auto run = [&file](const std::string& options) {
    const std::string cmd = "gpsdecode " + options + " < '" + file + "'";
    std::FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 8192> buf;
    size_t n;
    while (p && (n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    if (p) pclose(p);
    return out;
  };
  const std::string out = run("-j -u 2>/dev/null") + "\n" + run("-D 6 2>&1 >/dev/null");
  std::filesystem::remove(file);
  size_t from = 0;
  while (from < out.size()) {
    size_t to = out.find('\n', from);
    if (to == std::string::npos) to = out.size();
    const std::string line = out.substr(from, to - from);
    from = to + 1;
    if (line.rfind("{\"class\":\"AIS\"", 0) == 0) {
      d.ais.push_back(nlohmann::json::parse(line, nullptr, false));
      continue;
    }
    for (const char* kind : {"RMC", "GGA", "VTG"}) {
      const std::string tag = std::string("NMEA0183: ") + kind + ": ";
      const size_t at = line.find(tag);
      if (at != std::string::npos) d.nmea.push_back({kind, line.substr(at + tag.size() - 2)});
    }
    const size_t h = line.find("NMEA0183: $HEHDT heading ");
    if (h != std::string::npos) d.nmea.push_back({"HDT", line.substr(h + 10)});
  }
  return d;
}

}  // namespace sh::test
