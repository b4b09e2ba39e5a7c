#pragma once
// The settings file on disk. Reading takes the file's first 64 KiB (far more
// than a message needs) and decodes them; a missing or unreadable file is
// nullopt, and an unreadable one (the game then starts from its defaults and
// the next save replaces it) costs one log line saying why. Writing replaces the whole file at once
// (platform/core/AtomicFile), so an interrupted save leaves the old
// file; a failure costs one log line. An empty path reads and writes nothing
// (a game whose data is kept in memory).
#include <optional>
#include <string>

#include "game/savesettings.h"

namespace sh {

// The folder (with its trailing '/') + "settings.dat"; empty for no folder.
std::string settingsFilePath(const std::string& folder);
std::optional<savesettings> loadSettingsFile(const std::string& path);
// False when the file could not be written; `error` then holds the errno.
bool saveSettingsFile(const std::string& path, const savesettings& s, int* error = nullptr);

}  // namespace sh
