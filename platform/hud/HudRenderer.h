#pragma once
// Draws the HUD with Dear ImGui on the game window's GL context: every active
// canvas in draw order, its widgets from the layout, then (if any) a developer
// overlay made with ImGui's own windows. One per window; main thread only.
//
// A frame, after the scene is rendered and before the swap:
//   hud.draw(layout, &input);
#include <SDL.h>

#include <functional>

#include "platform/hud/HudFonts.h"

namespace sh {

class HudLayout;
class HudInput;

class HudRenderer {
 public:
  HudRenderer() = default;
  ~HudRenderer();
  HudRenderer(const HudRenderer&) = delete;
  HudRenderer& operator=(const HudRenderer&) = delete;

  // ImGui on this window and context (GLSL "#version 300 es"), fonts baked.
  bool init(SDL_Window* window, SDL_GLContext context);
  void shutdown();
  bool ready() const { return ready_; }

  // Lets ImGui see an event (only the developer overlay uses ImGui's own input).
  void processEvent(const SDL_Event& e);
  // Draws the laid-out HUD (layout built for the drawable size in pixels).
  void draw(const HudLayout& layout, const HudInput* input);
  // Drawn after the HUD each frame, inside the ImGui frame, when set.
  std::function<void()> overlay;
  const HudFonts& fonts() const { return fonts_; }

 private:
  SDL_Window* window_ = nullptr;
  HudFonts fonts_;
  bool ready_ = false;
};

}  // namespace sh
