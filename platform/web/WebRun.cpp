// The browser's frame loop. A page cannot block in a loop of its own, so
// runInWindow builds the game on the heap, hands one frame at a time to the
// browser's animation frames (emscripten_set_main_loop with fps 0 means
// requestAnimationFrame) and returns; the runtime stays alive after main
// returns, and so does the game, for the life of the page. While the page
// reports the WebGL context lost, no frame runs: the game stands still, and
// goes on from there once the context is back and its GL objects are built
// again.
#include <emscripten.h>

#include <algorithm>
#include <memory>

#include "platform/core/Log.h"
#include "platform/hud/GameFrame.h"
#include "platform/web/WebRun.h"
#include "platform/window/GameWindow.h"

namespace sh {
namespace {

struct Running {
  GameWindow window;
  std::unique_ptr<Scene> scene;
  std::shared_ptr<void> content;
  std::unique_ptr<GameFrame> frame;
  double lastMs = 0.0;
  bool contextLost = false;
};

WebRunView view;
Running* running = nullptr;

void tick(void* arg) {
  Running& r = *static_cast<Running*>(arg);
  const double now = emscripten_get_now();
  // The first frame has no previous one; later ones take the real time
  // between two animation frames (the frame loop caps a long one).
  const float dt = view.frames == 0 ? 1.0f / 60.0f : static_cast<float>((now - r.lastMs) / 1000.0);
  r.lastMs = now;
  if (r.contextLost) return;
  // Escape quits the desktop game; a page has nothing to quit to.
  r.frame->frame(std::max(dt, 0.0f));
  if (++view.frames == 1) {
    EM_ASM(if (Module["onFirstFrame"]) Module["onFirstFrame"](););
  }
}

}  // namespace

const WebRunView& webRun() {
  return view;
}

int runInWindow(const WindowOptions& options, const char* program, const char* /*hint*/,
                const std::function<std::shared_ptr<void>(Scene&)>& build) {
  auto* r = new Running;  // lives as long as the page
  if (!r->window.open(options)) {
    logLine(std::string(program) + ": cannot open a WebGL 2 context");
    EM_ASM(if (Module["onNoWebGL"]) Module["onNoWebGL"](););
    delete r;
    return 1;
  }
  r->scene = std::make_unique<Scene>();
  r->content = build(*r->scene);
  r->frame = std::make_unique<GameFrame>(r->window, *r->scene);
  r->frame->escapeQuits = options.escapeQuits;
  running = r;
  view.scene = r->scene.get();
  view.frame = r->frame.get();
  view.window = &r->window;
  r->lastMs = emscripten_get_now();
  emscripten_set_main_loop_arg(tick, r, 0, 0);
  return 0;
}

}  // namespace sh

// The page is going away (closed, reloaded, sent to the background on a
// phone): components get their onApplicationQuit, once, as when the
// desktop's window closes, so that what they save on quitting is saved.
extern "C" EMSCRIPTEN_KEEPALIVE void sh_context_lost() {
  if (!sh::running || sh::running->contextLost) return;
  sh::running->contextLost = true;
  sh::running->frame->contextLost();
}

// 1 when the game draws again, 0 when its GL objects cannot be built.
extern "C" EMSCRIPTEN_KEEPALIVE int sh_context_restored() {
  if (!sh::running) return 0;
  const bool ok = sh::running->frame->contextRestored();
  sh::running->contextLost = !ok;
  return ok ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE void sh_page_hide() {
  static bool done = false;
  if (done || !sh::running) return;
  done = true;
  sh::running->scene->runApplicationQuit();
}
