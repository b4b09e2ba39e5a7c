#include "platform/render/ProgramVariants.h"

#include "platform/render/ShaderSources.h"

namespace sh {

void ProgramVariants::setup(std::string label, const char* vertexSrc, const char* fragmentSrc,
                            std::vector<const char*> switches) {
  release();
  label_ = std::move(label);
  vertex_ = vertexSrc;
  fragment_ = fragmentSrc;
  switches_ = std::move(switches);
}

GlProgram* ProgramVariants::get(unsigned key, int frame, bool& fresh) {
  fresh = false;
  if (key >= kCount || failed_[key] || !vertex_) return nullptr;
  GlProgram& p = programs_[key];
  if (!p.id()) {
    std::vector<const char*> defines;
    std::string name = label_;
    for (size_t i = 0; i < switches_.size(); ++i)
      if (key & (1u << i)) {
        defines.push_back(switches_[i]);
        name += std::string(" ") + switches_[i];
      }
    if (!p.build(name, shaders::withDefines(vertex_, defines),
                 shaders::withDefines(fragment_, defines))) {
      failed_[key] = true;
      return nullptr;
    }
    frame_[key] = frame - 1;
  }
  if (frame_[key] != frame) {
    frame_[key] = frame;
    fresh = true;
  }
  return &p;
}

void ProgramVariants::release() {
  for (GlProgram& p : programs_) p.release();
  failed_.fill(false);
  frame_.fill(0);
}

}  // namespace sh
