// The browser build's join: its WebSocket is the page's (Emscripten's
// WebSocket API), which this build does not carry yet.
#include "scene/net/NetGame.h"

#include "platform/core/Log.h"

namespace sh {

bool joinSession(Scene&, GameScene&, const NetJoin&) {
  logLine("network: this build cannot join a session");
  return false;
}

}  // namespace sh
