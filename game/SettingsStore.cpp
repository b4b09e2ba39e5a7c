#include "game/SettingsStore.h"

#include <cstdio>
#include <vector>

#include "game/SettingsCodec.h"
#include "platform/services/AtomicFile.h"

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
  if (!f) return std::nullopt;
  std::vector<uint8_t> bytes(kMaxRead);
  const size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  bytes.resize(n);
  return decodeSettings(bytes);
}

bool saveSettingsFile(const std::string& path, const savesettings& s) {
  if (path.empty()) return false;
  const std::vector<uint8_t> bytes = encodeSettings(s);
  return writeFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace sh
