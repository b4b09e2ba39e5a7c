#include "game/ShipCatalogue.h"

#include "game/ShipWindage.h"
#include "model/Slots.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

using std::nullopt;

// clang-format off
constexpr ShipType kTypes[] = {
  // option, key, model, shiptype, price, scale, bt button, twin,
  // engine, thruster, rpm rate, rudder rate, d, D_p, A_R, C_b, B, y_P, stern z, bow z, thruster z, height
  {"Battleship", "battleship", "battleship", "battleship", 1650000000.0f, 1.44f, false, false,
   80, 200, 0.1f, 0.02f, 0.27f, 0.216f, 0.0539f, 0.55f, 0.99f, 0, -14.6f, 13.42f, nullopt, nullopt},
  {"Cargo Ship", "cargo", "cargo", "cargoship", 10000000.0f, 0.78f, true, false,
   75, 200, 0.3f, 0.02f, 0.375f, 0.216f, 0.0539f, 0.72f, 1.27f, 0, -7.9f, 6.79f, nullopt, nullopt},
  {"Navy Supply Ship", "supply", "supply", "supplyship", 30000000.0f, 1.0f, true, false,
   75, 200, 0.3f, 0.02f, 0.428f, 0.216f, 0.0539f, 0.72f, 1.245f, 0, -7.9f, 6.79f, nullopt, nullopt},
  {"Bulker - Loaded", "bulker-loaded", "bulker", "bulker", 25000000.0f, 1.278f, false, false,
   50, 200, 0.15f, 0.01f, 0.457f, 0.216f, 0.0539f, 0.8f, 1.096f, 0, -11.6f, 11.6f, nullopt, 1.75f},
  {"Bulker - Empty", "bulker-empty", "bulker", "bulker", 25000000.0f, 1.278f, false, false,
   50, 200, 0.15f, 0.01f, 0.243f, 0.216f, 0.0539f, 0.8f, 1.096f, 0, -11.6f, 11.6f, nullopt, 2.77f},
  {"Large Containership", "ulcc", "ulcc", "ulcc", 250000000.0f, 2.22f, true, false,
   60, 200, 0.1f, 0.01f, 0.262f, 0.157f, 0.0539f, 0.7f, 1.0f, 0, -16.4f, 26.9f, 26.9f, nullopt},
  {"Cruiseship", "cruise", "cruise", "cruise", 1000000000.0f, 1.4f, true, true,
   75, 300, 0.22f, 0.02f, 0.242f, 0.161f, 0.0539f, 0.67f, 1.08f, 3, -13.0f, 10.2f, 11.9f, nullopt},
};

constexpr Location kLocations[] = {
  {"Sea", {734.2f, 0.0f, -1148.0f}, 0.0f, 0.0f},
  {"Port", {733.66f, 0.0f, 181.4f}, 0.0f, 0.0f},
  {"Lock", {387.0f, 0.0f, -593.0f}, -32.0f, 5.72468f},
};
// clang-format on

}  // namespace

std::span<const ShipType> shipTypes() {
  return kTypes;
}
std::span<const Location> locations() {
  return kLocations;
}

const ShipType* findShipType(std::string_view name) {
  for (const ShipType& t : kTypes)
    if (t.option == name || t.key == name) return &t;
  return nullptr;
}

const Location* findLocation(std::string_view option) {
  for (const Location& l : kLocations)
    if (l.option == option) return &l;
  return nullptr;
}

Vec3 berthFor(const Location& location, const ShipType& type) {
  if (location.option == "Port") {
    if (type.option == "Battleship") return {735.21f, 0.0f, 181.4f};
    if (type.option == "Large Containership") return {771.4f, 0.0f, 181.4f};
  }
  return location.position;
}

void applyShipType(ShipMMG& ship, const ShipType& t) {
  ship.scale = t.scale;
  ship.setHelmRanges({-t.engineRange, t.engineRange}, {-t.thrusterRange, t.thrusterRange});
  ship.rpmAdjustmentSpeed = t.rpmAdjustmentSpeed;
  ship.rudderAdjustmentSpeed = t.rudderAdjustmentSpeed;
  ship.shiptype = std::string(t.shiptype);
  ship.price = t.price;
  ship.windage = windageFor(t);
  if (ship.inputState.size() == slots::kPlayerInput) {
    float* in = ship.inputState.data();
    in[slots::B] = t.B;
    in[slots::d] = t.d;
    in[slots::D_p] = t.D_p;
    in[slots::A_R] = t.A_R;
    in[slots::C_b] = t.C_b;
    in[slots::y_P] = t.y_P;
  }
}

}  // namespace sh
