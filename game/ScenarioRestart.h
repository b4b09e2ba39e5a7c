#pragma once
// The steps of the scenario restart that turn the one player ship into the
// chosen type at the chosen place and undo a wreck, each over the game
// manager's scene references. gamemanager::restart runs them in order with
// the advert, the wash selection, the current field's start-up and the
// settings close between them.
#include <string>

namespace sh {

class gamemanager;
struct ShipType;

namespace scenario {

// The catalogue type of an option text, compared in catalogue order; null when
// the text is not a key.
const ShipType* typeOf(const std::string& option);

// Ship type: the model shown, scale and bow-thruster button, motion and helm
// zeroed, the marks placed, the helm ranges, rates, type and price, the model
// particulars, and the engine panel chosen.
void applyShipType(gamemanager& gm, const ShipType& type);

// Location: the ship placed at "Sea", "Port" (the berth of the selected ship
// text) or "Lock", with the controller's x, y read back and its heading set.
// False (nothing moved) for any other text.
bool applyLocation(gamemanager& gm, const std::string& location, const std::string& shipOption);

// The wreck undone: gravity off and the body at rest, the controller enabled.
void refloat(gamemanager& gm);
// Trails emit again from empty, the prediction lines come back when path
// prediction is on, the emitters emit.
void restartEffects(gamemanager& gm);
// The thruster, rudder and single-screw orders to 0.
void zeroHelm(gamemanager& gm);
// The main camera placed at the ship + (20, 20, 50).
void placeCamera(gamemanager& gm);
// steering and the propeller list from the shown model.
void findModelParts(gamemanager& gm);
// The engine panel of the type shown, the other hidden.
void showEnginePanel(gamemanager& gm);
// The marks' scales from the controller's scale.
void scaleMarks(gamemanager& gm);
// Every engine order to 0, the twin screws' too.
void zeroEngines(gamemanager& gm);
// The main camera detached and back on the orbit view.
void orbitView(gamemanager& gm);
// The wreck flag cleared, damage 0, the restart button hidden, the helm shown.
void clearWreck(gamemanager& gm);

}  // namespace scenario
}  // namespace sh
