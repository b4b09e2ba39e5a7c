#pragma once
// The ship types and locations a scenario is made of, as data, and the part of
// the restart that writes a type's helm values and particulars into the player
// ship controller.
#include <optional>
#include <span>
#include <string_view>

#include "platform/core/Math.h"

namespace sh {

class ShipMMG;

struct ShipType {
  std::string_view option;    // option text of the ship drop-down (the key)
  std::string_view key;       // short key for tools: "cargo", "bulker-loaded", ...
  std::string_view model;     // model node: supply, cargo, battleship, bulker, ulcc, cruise
  std::string_view shiptype;  // ShipMMG::shiptype
  float price;                // dollars
  float scale;
  bool bowThrusterButton;  // the bow-thruster button is shown
  bool twinPanel;          // the twin-screw engine panel replaces the single one
  float engineRange;       // the single screw's order spans ±range
  float thrusterRange;     // the bow thruster's order spans ±range
  float rpmAdjustmentSpeed;
  float rudderAdjustmentSpeed;
  // Hull at scale 1 (model metres), written into inputState.
  float d, D_p, A_R, C_b, B, y_P;
  // Local z of the stern, bow and thruster nodes along the ship (scene units);
  // a type without a thruster z leaves that node where it is.
  float sternZ, bowZ;
  std::optional<float> thrusterZ;
  std::optional<float> modelHeight;  // local y of the model node (the bulkers)

  // Scene length of the hull: seven times the model's 7·scale metres.
  float sceneLength() const { return 49.0f * scale; }
  // Scene beam of the hull: seven times the model's B·scale metres.
  float sceneBeam() const { return 7.0f * scale * B; }
  // How far the midship point lies aft of the centre of gravity in the scene:
  // seven times the model's x_G = 0.25·scale metres.
  float sceneMidshipAft() const { return 7.0f * 0.25f * scale; }
};

struct Location {
  std::string_view option;  // option text of the location drop-down
  Vec3 position;            // scene position of the ship node
  float sceneYaw;           // degrees
  float ψ;                  // the controller's heading, rad
};

// In catalogue order: Battleship, Cargo Ship, Navy Supply Ship, Bulker - Loaded,
// Bulker - Empty, Large Containership, Cruiseship.
std::span<const ShipType> shipTypes();
// Sea, Port, Lock.
std::span<const Location> locations();

// By exact option text or short key; null when unknown.
const ShipType* findShipType(std::string_view optionOrKey);
const Location* findLocation(std::string_view option);
// Where a location puts a given ship type: the port has its own berths for
// the battleship and the large container ship.
Vec3 berthFor(const Location& location, const ShipType& type);

// Writes the type into the controller as a restart does: scale, the engine
// and thruster order ranges (an order in force is taken into them), the slew rates,
// shiptype, price, and the inputState slots B, d, D_p, A_R, C_b, y_P. The slots
// are written only once the controller has started (its records exist).
void applyShipType(ShipMMG& ship, const ShipType& type);

}  // namespace sh
