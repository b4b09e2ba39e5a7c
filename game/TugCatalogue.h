#pragma once
// Which scenarios offer harbour tugs, and of which types: at most two per
// scenario, the first ordered as tug 1. In harbour water only (the port and
// the lock), and to the ships that need them there.
#include <span>
#include <string_view>

namespace sh {

inline constexpr int kMaxTugs = 2;

// The tug-type keys (world/TugTypes.h) for a ship-type option text at a
// location option text; empty where there are none.
std::span<const std::string_view> tugsFor(std::string_view shipOption, std::string_view location);

}  // namespace sh
