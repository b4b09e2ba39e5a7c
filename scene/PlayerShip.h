#pragma once
// The player ship as scene content: the ship node with its controller, wash
// emitters, bow/stern/thruster points, engine sound and the six models, and the
// helm HUD (engine panels for one and two screws, rudder and bow-thruster
// panels, speed indicator, read-out) bound to the controller's handlers.
// Headless: nothing here touches GL.
#include "game/ShipCatalogue.h"
#include "platform/core/Scene.h"

namespace sh {

class ShipMMG;
class Slider;
class Text;
class Button;
class SoundSource;
class ParticleEmitter;

struct PlayerShipRig {
  Node* root = nullptr;  // "ship": the node the controller moves
  ShipMMG* smmg = nullptr;
  SoundSource* enginesound = nullptr;
  Node* stern = nullptr;
  Node* bow = nullptr;
  Node* thruster = nullptr;  // parent of the thruster wash
  ParticleEmitter* foamcasterprop = nullptr;
  ParticleEmitter* foamcasterpropBB = nullptr;
  ParticleEmitter* foamcasterpropSB = nullptr;
  ParticleEmitter* foamcasterthruster = nullptr;
  // The six models, only the active type's shown.
  Node* supply = nullptr;
  Node* cargo = nullptr;
  Node* battleship = nullptr;
  Node* bulker = nullptr;
  Node* ulcc = nullptr;
  Node* cruise = nullptr;

  // HUD.
  Node* canvas = nullptr;
  Node* singleproppanel = nullptr;
  Node* twinproppanel = nullptr;
  Node* rudderpanel = nullptr;
  Node* bowthrusterpanel = nullptr;
  Node* btbutton = nullptr;  // tab of the bow-thruster panel, shown for types with a thruster
  Slider* rpmset = nullptr;
  Slider* rpmsetactual = nullptr;
  Slider* rpmBBset = nullptr;
  Slider* rpmSBset = nullptr;
  Slider* rpmBBsetactual = nullptr;
  Slider* rpmSBsetactual = nullptr;
  Slider* rudderset = nullptr;
  Slider* rudderactual = nullptr;
  Slider* bowThrusterset = nullptr;
  Slider* bowThrusteract = nullptr;
  Slider* speedact = nullptr;
  Button* rpmUp = nullptr;
  Button* rpmDown = nullptr;
  Button* rpmStop = nullptr;
  Button* rpmBBUp = nullptr;
  Button* rpmBBDown = nullptr;
  Button* rpmBBStop = nullptr;
  Button* rpmSBUp = nullptr;
  Button* rpmSBDown = nullptr;
  Button* rpmSBStop = nullptr;
  Button* rudderPort = nullptr;
  Button* rudderMid = nullptr;
  Button* rudderStbd = nullptr;
  Button* btPort = nullptr;
  Button* btMid = nullptr;
  Button* btStbd = nullptr;
  Text* rpmtext = nullptr;
  Text *rpmname = nullptr, *rpmBBname = nullptr, *rpmSBname = nullptr;  // telegraph names
  Text* rpmBBtext = nullptr;
  Text* rpmSBtext = nullptr;
  Text* ruddertext = nullptr;
  Text* bttext = nullptr;
  Text* infotekst = nullptr;

  const ShipType* type = nullptr;
};

// Builds the rig and applies the catalogue type "Cargo Ship". The read-out
// goes on `dataCanvas` when one is given, else on the HUD canvas. The controller's
// model records exist only once the scene has started it: call
// selectShipType again after the first frame (or Scene::startPending) to write
// the type's particulars into them.
PlayerShipRig buildPlayerShip(Scene& scene, Node* hudCanvas = nullptr, Node* dataCanvas = nullptr);

// Shows the type's model and panels, places the bow, stern and thruster points,
// points the controller at the model and applies the type's helm values and
// particulars (game/ShipCatalogue). Meant for a ship at rest: motion is not reset.
void selectShipType(PlayerShipRig& rig, const ShipType& type);

}  // namespace sh
