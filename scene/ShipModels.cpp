#include "scene/ShipModels.h"

#include <string>

namespace sh {

// Placeholder until the modelled hulls land: the named nodes only.
Node* buildShipModel(Scene& scene, Node* parent, std::string_view key) {
  Node* model = scene.createNode(std::string(key), parent);
  Node* steering = scene.createNode("steering", model);
  steering->setLocalPosition({0, -0.5f, -8.0f});
  if (key == "cruise") {
    scene.createNode("PropellerSB", model)->setLocalPosition({1.5f, -1.0f, -7.5f});
    scene.createNode("PropellerBB", model)->setLocalPosition({-1.5f, -1.0f, -7.5f});
  } else {
    scene.createNode("Propeller", model)->setLocalPosition({0, -1.0f, -7.5f});
  }
  return model;
}

}  // namespace sh
