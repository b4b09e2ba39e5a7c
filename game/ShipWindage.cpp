#include "game/ShipWindage.h"

#include "game/PlayerUnits.h"
#include "game/ShipCatalogue.h"

namespace sh {
namespace {

struct Entry {
  std::string_view key;
  mmg::Windage w;  // L_oa, B, A_T, A_L, A_SS, S, C, M
};

// Each type's hull as drawn gives L_oa and B; the freeboard is the depth of a
// ship of her kind less the draught the model sails at; above it, the deck
// cargo and the superstructure of her kind. Areas are frontal A_T and lateral
// A_L above the water, A_SS the superstructure's share of A_L; S the outline
// of the side view (deck line, ends and house fronts); C the lateral area's
// centroid aft of the bow; M the groups of masts and cranes.
// clang-format off
constexpr Entry kEntries[] = {
  // Battleship, 145 × 20.5 m, 5.6 m draught: a deep hull with 7 m freeboard
  // and a tower of bridge and funnels amidships (40 m long, 14 m over the
  // deck), turrets fore and aft. Broad side, moderate front.
  {"battleship", {145.2f, 20.5f, 370.0f, 1670.0f, 650.0f, 190.0f, 72.0f, 2.0f}},
  // General cargo ship, 79 × 14.3 m: 3 m freeboard, the house aft (14 m long,
  // 9 m high) and two groups of cargo gear. The smallest windage of all.
  {"cargo", {78.6f, 14.3f, 150.0f, 390.0f, 126.0f, 103.0f, 43.0f, 2.0f}},
  // Replenishment ship, 101 × 17.9 m: 6 m freeboard, a tall house forward
  // (30 m long, 12 m high) and three groups of rigs and masts, so the
  // centroid lies forward of midship.
  {"supply", {100.8f, 17.9f, 300.0f, 1045.0f, 360.0f, 137.0f, 42.0f, 3.0f}},
  // Bulk carrier laden, 129 × 20.2 m at 8.4 m: 3.5 m freeboard, hatch
  // coamings 1.5 m high over 100 m, the house aft (18 m long, 14 m high).
  // Low in the water: little for the wind to take hold of.
  {"bulker-loaded", {128.8f, 20.2f, 325.0f, 853.0f, 252.0f, 164.0f, 72.0f, 1.0f}},
  // The same bulker in ballast at 4.5 m: 3.9 m more freeboard over her
  // whole length, so half as much side again as laden.
  {"bulker-empty", {128.8f, 20.2f, 404.0f, 1360.0f, 252.0f, 172.0f, 71.0f, 1.0f}},
  // Container ship, 224 × 32 m: 8 m freeboard and six tiers of boxes (15.6 m)
  // over 190 m of deck, the bridge 16 m above the boxes. The tallest side
  // for her size after the cruise ship, and by far the largest.
  {"ulcc", {223.8f, 32.0f, 1075.0f, 5000.0f, 480.0f, 300.0f, 116.0f, 1.0f}},
  // Cruise ship, 141 × 21.8 m: 7 m of hull and eight decks (19 m) of
  // superstructure over 120 m: a wall for the wind from end to end.
  {"cruise", {141.1f, 21.8f, 567.0f, 3267.0f, 2280.0f, 200.0f, 70.0f, 1.0f}},
};
// clang-format on

// The non-player hull, 52.5 scene units long, in player metres.
constexpr float kTrafficLength = 52.5f * units::kMetresPerSceneUnit;

}  // namespace

mmg::Windage windageFor(const ShipType& type) {
  for (const Entry& e : kEntries)
    if (e.key == type.key) return e.w;
  return {};
}

mmg::Windage trafficWindage(std::string_view model) {
  const ShipType* drawn = nullptr;
  for (const ShipType& t : shipTypes())
    if (t.model == model) {
      drawn = &t;
      break;
    }
  if (!drawn) drawn = findShipType("cargo");
  const mmg::Windage w = windageFor(*drawn);
  return w.any() ? w.scaled(kTrafficLength / w.L_oa) : w;
}

}  // namespace sh
