#include "platform/render/GlProgram.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/core/Log.h"

namespace sh {

namespace {
unsigned compile(const std::string& label, GLenum kind, const std::string& src) {
  const unsigned s = glCreateShader(kind);
  const char* text = src.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(len) + 1);
    glGetShaderInfoLog(s, len, nullptr, log.data());
    logLine("render: shader " + label + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
            " does not compile: " + log.data());
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

GlProgram::~GlProgram() {
  release();
}

void GlProgram::release() {
  if (id_) glDeleteProgram(id_);
  id_ = 0;
  locations_.clear();
}

bool GlProgram::build(const std::string& label, const std::string& vs, const std::string& fs) {
  release();
  const unsigned v = compile(label, GL_VERTEX_SHADER, vs);
  const unsigned f = compile(label, GL_FRAGMENT_SHADER, fs);
  if (!v || !f) {
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, v);
  glAttachShader(id_, f);
  glBindAttribLocation(id_, 0, "aPos");
  glBindAttribLocation(id_, 1, "aNormal");
  glBindAttribLocation(id_, 2, "aColor");
  glBindAttribLocation(id_, 3, "aUV");
  glLinkProgram(id_);
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {0};
    glGetProgramInfoLog(id_, sizeof log - 1, nullptr, log);
    logLine("render: program " + label + " does not link: " + log);
    release();
    return false;
  }
  return true;
}

void GlProgram::use() const {
  glUseProgram(id_);
}

int GlProgram::location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const int loc = glGetUniformLocation(id_, name);
  locations_.emplace(name, loc);
  return loc;
}

void GlProgram::set(const char* n, float v) {
  glUniform1f(location(n), v);
}
void GlProgram::set(const char* n, int v) {
  glUniform1i(location(n), v);
}
void GlProgram::set(const char* n, const Vec2& v) {
  glUniform2fv(location(n), 1, glm::value_ptr(v));
}
void GlProgram::set(const char* n, const Vec3& v) {
  glUniform3fv(location(n), 1, glm::value_ptr(v));
}
void GlProgram::set(const char* n, const Vec4& v) {
  glUniform4fv(location(n), 1, glm::value_ptr(v));
}
void GlProgram::set(const char* n, const glm::mat3& m) {
  glUniformMatrix3fv(location(n), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::set(const char* n, const glm::mat4& m) {
  glUniformMatrix4fv(location(n), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace sh
