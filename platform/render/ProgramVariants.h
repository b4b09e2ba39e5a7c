#pragma once
// One GLSL program in variants chosen by preprocessor switches: bit i of a
// key defines the i-th name. A variant is compiled on its first use, so the
// first frame builds only what it draws. Real face only: needs a current
// GLES 3.0 context.
#include <array>
#include <string>
#include <vector>

#include "platform/render/GlProgram.h"

namespace sh {

class ProgramVariants {
 public:
  static constexpr int kMaxSwitches = 5;

  void setup(std::string label, const char* vertexSrc, const char* fragmentSrc,
             std::vector<const char*> switches);
  // The built variant, or null when it does not compile (logged once by the
  // program). `fresh` is set when this is its first use in `frame`, so the
  // caller sets the frame's uniforms on it.
  GlProgram* get(unsigned key, int frame, bool& fresh);
  void release();

 private:
  static constexpr size_t kCount = size_t{1} << kMaxSwitches;
  std::string label_;
  const char* vertex_ = nullptr;
  const char* fragment_ = nullptr;
  std::vector<const char*> switches_;
  std::array<GlProgram, kCount> programs_;
  std::array<bool, kCount> failed_{};
  std::array<int, kCount> frame_{};
};

}  // namespace sh
