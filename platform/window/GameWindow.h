#pragma once
// The real face's window: SDL2 with a GLES 3.0 context, the scene renderer,
// screenshots. Main thread only; one window per process.
//
// A frame: beginFrame(); renderScene(scene); (overlay, e.g. ImGui); swap().
// After renderScene no program, VAO or texture is bound and depth test and
// blending are off, so ImGui's GL3 backend starts from a clean state.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace sh {

class Renderer;

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "Shiphandler";
  bool visible = true;
  bool vsync = true;
  // Escape (and a phone's back key) ends the program; off when the game uses them.
  bool escapeQuits = true;
  // The size is a wish: the window turns to the display's orientation and
  // shrinks to its usable area (fitWindowSize). Tests that need exact pixels
  // leave it off.
  bool fitDisplay = false;
};

// The window size for a wished size on a display whose usable area (the
// screen less task bars and docks) is `usable`, both in screen coordinates:
// the wish turned to the display's orientation (a landscape wish on an
// upright display stands upright), kept when it fits, else the whole usable
// area, so a phone-sized display gets a window that fills it rather than one
// cut off at its edges. A zero usable area keeps the wish.
Vec2 fitWindowSize(Vec2 wish, Vec2 usable);

class GameWindow {
 public:
  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // SDL video, a resizable window and a GLES 3.0 context (vsync when asked);
  // false, with a log line, when there is no display or no GLES 3.0.
  bool open(const WindowOptions& options);
  void close();
  bool isOpen() const { return window_ != nullptr; }

  SDL_Window* sdlWindow() const { return window_; }
  SDL_GLContext glContext() const { return context_; }
  Vec2 drawableSize() const;  // pixels

  void beginFrame();  // viewport over the drawable, clear
  // Draws the scene from scene.mainCamera() (a node with a Camera component).
  void renderScene(Scene& scene);
  void swap();
  // Reads back the default framebuffer (call before swap) and writes a PNG.
  bool saveScreenshot(const std::string& pngPath);
  // Milliseconds of the last renderScene: the commands' submission, and the
  // GPU's work too when finishAfterScene is set.
  float lastRenderMs() const { return lastRenderMs_; }
  // Waits for the GPU at the end of renderScene (glFinish), for tools that
  // time the scene alone. Off in the game: a wait there would keep the
  // driver from drawing the scene while the HUD is built.
  bool finishAfterScene = false;
  Renderer& renderer() { return *renderer_; }
  // The scene renderer's GL objects built again on the current context (after
  // a lost one came back); meshes and textures upload again when next drawn.
  bool rebuildGl();

 private:
  bool tryOpen(const WindowOptions& options);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  float lastRenderMs_ = 0.0f;
  bool sdlVideo_ = false;
};

}  // namespace sh
