// Contacts of the player ship with quays, locks and other ships.
#include "ship/ShipMMG.h"

namespace sh {

void ShipMMG::onCollisionEnter(const Collision&) {}

void ShipMMG::onCollisionStay(const Collision&) {}

}  // namespace sh
