#pragma once
// The settings file's bytes: one MS-NRBF message holding a savesettings
// record (platform/data/MsNrbf.h). Pure functions, shared by the settings
// store, the tests and the fuzzer.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/savesettings.h"

namespace sh {

// The library name this game writes: the code library that defines the record.
inline constexpr std::string_view kSettingsLibrary =
    "Shiphandler.Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The message for a record, all six members in their declared order.
std::vector<uint8_t> encodeSettings(const savesettings& s);

// The record from a message of class "savesettings" with exactly the six
// 32-bit integer members, taken by name in any order, under any library
// name; bytes after the message end are ignored. Anything else: nullopt.
std::optional<savesettings> decodeSettings(std::span<const uint8_t> bytes);

}  // namespace sh
