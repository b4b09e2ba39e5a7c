#include "game/TugCatalogue.h"

namespace sh {
namespace {

struct Offer {
  std::string_view ship, location;
  std::span<const std::string_view> tugs;
};

constexpr std::string_view kTwoAsd[] = {"asd", "asd"};
constexpr std::string_view kAsdAndTwin[] = {"asd", "twin-screw"};

// The large ships berth with two tugs, the big container ship and the
// cruise ship with two modern ASD tugs; the cargo ship and the supply ship
// berth on their own bow thrusters.
constexpr Offer kOffers[] = {
    {"Large Containership", "Port", kTwoAsd}, {"Large Containership", "Lock", kTwoAsd},
    {"Cruiseship", "Port", kTwoAsd},          {"Battleship", "Port", kAsdAndTwin},
    {"Bulker - Loaded", "Port", kAsdAndTwin}, {"Bulker - Empty", "Port", kAsdAndTwin},
    {"Bulker - Loaded", "Lock", kAsdAndTwin}, {"Bulker - Empty", "Lock", kAsdAndTwin},
};

}  // namespace

std::span<const std::string_view> tugsFor(std::string_view shipOption, std::string_view location) {
  for (const Offer& o : kOffers)
    if (o.ship == shipOption && o.location == location) return o.tugs;
  return {};
}

}  // namespace sh
