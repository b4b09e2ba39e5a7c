#pragma once
// A linked GLSL ES 3.00 program with its uniform locations looked up once.
// Real face only: needs a current GLES 3.0 context.
#include <string>
#include <unordered_map>

#include "platform/core/Math.h"

namespace sh {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; false (with a log line naming `label`) on failure.
  // Attribute locations: 0 position, 1 normal, 2 colour, 3 uv.
  bool build(const std::string& label, const std::string& vertexSrc,
             const std::string& fragmentSrc);
  void release();
  unsigned id() const { return id_; }
  void use() const;

  int location(const char* name);
  void set(const char* name, float v);
  void set(const char* name, int v);
  void set(const char* name, const Vec2& v);
  void set(const char* name, const Vec3& v);
  void set(const char* name, const Vec4& v);
  void set(const char* name, const glm::mat3& m);
  void set(const char* name, const glm::mat4& m);

 private:
  unsigned id_ = 0;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace sh
