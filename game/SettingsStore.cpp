#include "game/SettingsStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/SettingsCodec.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

namespace sh {
namespace {
constexpr size_t kMaxRead = 1 << 16;
}  // namespace

std::string settingsFilePath(const std::string& folder) {
  if (folder.empty()) return {};
  return folder.back() == '/' ? folder + "settings.dat" : folder + "/settings.dat";
}

std::optional<savesettings> loadSettingsFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (errno != ENOENT)
      logLine("settings " + path + " could not be opened (" + std::strerror(errno) +
              "): the settings start from their defaults");
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(kMaxRead);
  const size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  bytes.resize(n);
  auto s = failed ? std::nullopt : decodeSettings(bytes);
  if (!s)
    logLine("settings " + path + " reset to the defaults: " +
            (failed   ? std::string("the file could not be read")
             : n == 0 ? std::string("the file is empty")
                      : "its " + std::to_string(n) + " bytes are not a settings record") +
            "; the next save replaces it");
  return s;
}

bool saveSettingsFile(const std::string& path, const savesettings& s, int* error) {
  if (path.empty()) return false;
  const std::vector<uint8_t> bytes = encodeSettings(s);
  return writeFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

}  // namespace sh
