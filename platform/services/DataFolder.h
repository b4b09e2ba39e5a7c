#pragma once
// The game's persistent-data folder: SDL's preference path for the game (the
// XDG data folder on Linux, the app's own folder on phones), made when missing.
#include <string>

namespace sh {

// The folder with a trailing '/', or "" (one log line) when there is none.
std::string preferencesFolder();

}  // namespace sh
