#pragma once
// The scene references a scenario restart works on (game/ScenarioRestart):
// the player ship with its controller, the six models under it, the marks
// placed per type, and the helm panels a type shows or a wreck hides.
namespace sh {

class Node;
class ShipMMG;
class Text;

struct ShipTypeRig {
  // The player ship's node and its controller (looked up at start-up).
  Node* activeship = nullptr;
  ShipMMG* smmg = nullptr;

  Node* supply = nullptr;  // the six models under the player ship
  Node* cargo = nullptr;
  Node* battleship = nullptr;
  Node* bulker = nullptr;
  Node* ulcc = nullptr;
  Node* cruise = nullptr;
  Node* bow = nullptr;       // marks on the player ship, placed and scaled per type
  Node* thruster = nullptr;  // carries the thruster wash
  Node* stern = nullptr;

  Node* btbutton = nullptr;  // the bow-thruster button, for types with a thruster
  Node* singleproppanel = nullptr;
  Node* twinproppanel = nullptr;
  Node* enginepanel = nullptr;  // the engine panel of the type shown: one of the two above
  Node* rudderpanel = nullptr;
  Node* bowthrusterpanel = nullptr;

  Node* restartbutton = nullptr;  // what a wreck shows: the wreck notice
  Text* wreckdamage = nullptr;    // its damage line, in the read-out's money format
};

}  // namespace sh
