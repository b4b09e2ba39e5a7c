#pragma once
// The off-screen image the 3D scene is drawn into when it is drawn below the
// screen's resolution: a colour texture and a depth buffer of the scaled
// size, which the renderer stretches over the screen's framebuffer with
// bilinear filtering once the scene is done (one full-screen triangle; a
// framebuffer blit was no cheaper on the software rasteriser), so that the
// HUD drawn afterwards stays at full resolution.
// Real face only: needs a current GLES 3.0 context for every call.

namespace sh {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget() = default;  // handles go with the context (release() first)
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Makes (or remakes, when the size changed) a target of `width` × `height`
  // pixels and binds it; false if the driver refuses it (nothing bound then).
  bool begin(int width, int height);
  // Binds the framebuffer that was bound at begin again and sets its
  // viewport to (0, 0)–(screenWidth, screenHeight); texture() then holds
  // the scene.
  void end(int screenWidth, int screenHeight);
  void release();
  unsigned texture() const { return colour_; }

 private:
  unsigned fbo_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  int previousFbo_ = 0;
};

}  // namespace sh
