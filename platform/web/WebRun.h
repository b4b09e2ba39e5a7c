#pragma once
// The browser build's running game, for the page's probe (WebProbe): null
// until runInWindow has built the scene. Main thread only.
namespace sh {

class GameFrame;
class GameWindow;
class Scene;

struct WebRunView {
  Scene* scene = nullptr;
  GameFrame* frame = nullptr;
  GameWindow* window = nullptr;
  long frames = 0;  // frames presented so far
};

const WebRunView& webRun();

}  // namespace sh
