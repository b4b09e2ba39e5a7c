#include "platform/render/ReflectionTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/render/ColourDepthTarget.h"

namespace sh {

bool ReflectionTarget::begin(int width, int height, int divisor) {
  const int w = std::max(1, width / divisor), h = std::max(1, height / divisor);
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo_);
  glGetIntegerv(GL_VIEWPORT, previousViewport_);
  if (fbo_ && (w != width_ || h != height_)) release();
  if (!fbo_) {
    if (!makeColourDepthTarget(w, h, previousFbo_, fbo_, texture_, depth_)) {
      width_ = height_ = 0;
      return false;
    }
    width_ = w;
    height_ = h;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  }
  glViewport(0, 0, w, h);
  glClearColor(0, 0, 0, 0);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return true;
}

void ReflectionTarget::end() {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo_));
  glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2],
             previousViewport_[3]);
}

void ReflectionTarget::release() {
  deleteColourDepthTarget(fbo_, texture_, depth_);
  width_ = height_ = 0;
}

}  // namespace sh
