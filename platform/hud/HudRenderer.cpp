#include "platform/hud/HudRenderer.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "platform/hud/HudLayout.h"
#include "platform/hud/HudPainter.h"

namespace sh {

HudRenderer::~HudRenderer() {
  shutdown();
}

bool HudRenderer::init(SDL_Window* window, SDL_GLContext context) {
  if (ready_) return true;
  if (!window || !context) return false;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing is written next to the game
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  if (!ImGui_ImplSDL2_InitForOpenGL(window, context)) {
    ImGui::DestroyContext();
    return false;
  }
  if (!ImGui_ImplOpenGL3_Init("#version 300 es")) {
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    return false;
  }
  fonts_.load();
  window_ = window;
  ready_ = true;
  return true;
}

void HudRenderer::shutdown() {
  if (!ready_) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  ready_ = false;
}

void HudRenderer::processEvent(const SDL_Event& e) {
  if (ready_) ImGui_ImplSDL2_ProcessEvent(&e);
}

void HudRenderer::draw(const HudLayout& layout, const HudInput* input) {
  if (!ready_) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  // The backend has made its font texture from the atlas's pixels on its
  // first frame. Those pixels (an alpha and an RGBA copy of every baked size,
  // tens of MB) are not read again; new fonts would build them anew.
  if (io.Fonts->TexPixelsAlpha8 || io.Fonts->TexPixelsRGBA32) io.Fonts->ClearTexData();
  // Two frames can read the same clock (the browser's is coarse), and
  // ImGui asserts on a zero frame time.
  if (io.DeltaTime <= 0.0f) io.DeltaTime = 1.0e-4f;
  ImGui::NewFrame();
  const Vec2 ppp(io.DisplayFramebufferScale.x > 0 ? io.DisplayFramebufferScale.x : 1.0f,
                 io.DisplayFramebufferScale.y > 0 ? io.DisplayFramebufferScale.y : 1.0f);
  HudPainter painter(*ImGui::GetBackgroundDrawList(), fonts_, layout.screenSize(), ppp);
  painter.paint(layout, input);
  if (overlay) overlay();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace sh
