#pragma once
// A flat coloured (optionally textured) quad in the node's local XY plane,
// facing local -Z, `size` wide and high, centred on the node. With
// `billboard` it turns to face the camera instead.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Texture.h"

namespace sh {

class Sprite : public Component {
 public:
  Color color{1, 1, 1, 1};
  TexturePtr texture;
  Vec2 size{1.0f, 1.0f};
  bool billboard = false;
};

}  // namespace sh
