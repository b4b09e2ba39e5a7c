#pragma once
// Rigid body and collider of a ship node, and its wreck component.
#include "platform/core/Scene.h"

namespace sh {

class RigidBody;
class BoxCollider;

struct ShipPhysics {
  RigidBody* body = nullptr;
  BoxCollider* hull = nullptr;
};

// Physics settings shared by every ship: a body that keeps level and ignores
// gravity until a wreck; a drag that lets the velocity a contact gave the
// body die away within a second or two once the contact is over (the
// controllers place the node each step, so a lasting body velocity would add
// to their motion), and that also caps a wreck's sinking speed as water would.
constexpr float kShipMass = 1.4e6f;  // kg, about the 52.5 m model's displacement
constexpr float kShipDrag = 2.0f;    // per second

// Gives `ship` a rigid body (no gravity, level) and a box collider of the
// given half extents around `center` (ship-local, waterline at y = 0). If the
// ship has no `crash` yet, adds one with the children "bow" and "stern" (when
// present) as its points.
ShipPhysics addShipPhysics(Scene& scene, Node* ship, Vec3 halfExtents, Vec3 center = Vec3(0.0f));

// Resizes the collider (a new ship type on the same node).
void resizeShipPhysics(Node* ship, Vec3 halfExtents, Vec3 center = Vec3(0.0f));

// Bounds of every mesh below `model` (inactive parts included), in the frame
// of `frame`. A model without meshes gives a 52.5 m hull-sized default.
struct ShipBounds {
  Vec3 lo{0.0f};
  Vec3 hi{0.0f};
  Vec3 half() const { return 0.5f * (hi - lo); }
  Vec3 center() const { return 0.5f * (hi + lo); }
};
ShipBounds modelBounds(const Node& frame, Node* model);

// Fits the ship's box collider to the hull of the model it shows (ship/HullBox).
void fitShipPhysics(Node* ship, Node* model);

}  // namespace sh
