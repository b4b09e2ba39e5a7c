#pragma once
// The topsides of each ship type as the wind sees them (model/Wind.h), in the
// player's frame of metres (game/PlayerUnits.h): the hull as drawn is 100.8 ×
// scale m long, its beam 14.4 × scale × B.
#include <string_view>

#include "model/Wind.h"

namespace sh {

struct ShipType;

// The type's topsides; a type without an entry has none (no wind load).
mmg::Windage windageFor(const ShipType& type);

// The topsides of a non-player ship drawn as the catalogue model `model`
// ("cargo", "bulker", ...): that type's, scaled to the non-player hull
// (52.5 scene units long); a model that no type draws gets the cargo ship's.
mmg::Windage trafficWindage(std::string_view model);

}  // namespace sh
