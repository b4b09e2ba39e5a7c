#pragma once
// A material: a shader kind, a colour and named float properties
// ("_NormalMapAIntensity", "_Alpha", ...). Shared by the renderers that use it.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace sh {

class Texture;

class Material {
 public:
  enum class Shader { Lit, Unlit, Water, Sky, Particle, Line };

  explicit Material(std::string name = {}, Shader shader = Shader::Lit)
      : name(std::move(name)), shader(shader) {}

  std::string name;
  Shader shader;
  Color color{1, 1, 1, 1};

  float getFloat(const std::string& property, float fallback = 0.0f) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
  }
  void setFloat(const std::string& property, float v) { floats_[property] = v; }
  bool hasFloat(const std::string& property) const { return floats_.count(property) != 0; }

  // Named colours ("_HorizonColor", "_SunColor", ...), as the sky and water use.
  Color getColor(const std::string& property, const Color& fallback = Color(1)) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? fallback : it->second;
  }
  void setColor(const std::string& property, const Color& c) { colors_[property] = c; }

  // Main texture (modulates the colour), optional.
  std::shared_ptr<Texture> texture;

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace sh
