#pragma once
// The off-screen image of the planar reflection: a colour texture with a
// depth buffer at a fraction of the screen's size (the mirrored scene is
// seen through rippled water, so it needs no full resolution). Cleared to
// alpha 0, so the water knows where nothing was mirrored.
// Real face only: needs a current GLES 3.0 context for every call.

namespace sh {

class ReflectionTarget {
 public:
  ReflectionTarget() = default;
  ~ReflectionTarget() = default;  // handles go with the context (release() first)
  ReflectionTarget(const ReflectionTarget&) = delete;
  ReflectionTarget& operator=(const ReflectionTarget&) = delete;

  // Makes (or remakes, when the size changed) the target for a screen of
  // `width` × `height` pixels, `divisor` screen pixels per target pixel
  // each way, binds it, sets its viewport and clears it. False if the
  // driver refuses the framebuffer (nothing is bound then).
  bool begin(int width, int height, int divisor);
  // Binds back the framebuffer and viewport that were current at begin.
  void end();
  void release();

  unsigned texture() const { return texture_; }

 private:
  unsigned fbo_ = 0, texture_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  int previousFbo_ = 0;
  int previousViewport_[4] = {0, 0, 0, 0};
};

}  // namespace sh
