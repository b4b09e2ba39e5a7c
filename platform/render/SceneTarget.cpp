#include "platform/render/SceneTarget.h"

#include <GLES3/gl3.h>

#include "platform/render/ColourDepthTarget.h"

namespace sh {

bool SceneTarget::begin(int width, int height) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo_);
  if (fbo_ && (width != width_ || height != height_)) release();
  if (!fbo_) {
    if (!makeColourDepthTarget(width, height, previousFbo_, fbo_, colour_, depth_)) {
      width_ = height_ = 0;
      return false;
    }
    width_ = width;
    height_ = height;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  }
  return true;
}

void SceneTarget::end(int screenWidth, int screenHeight) {
  // The depth of the scaled image is not needed after the scene: say so, so
  // that a tiling GPU need not write it back.
  const GLenum depth = GL_DEPTH_ATTACHMENT;
  glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo_));
  glViewport(0, 0, screenWidth, screenHeight);
}

void SceneTarget::release() {
  deleteColourDepthTarget(fbo_, colour_, depth_);
  width_ = height_ = 0;
}

}  // namespace sh
