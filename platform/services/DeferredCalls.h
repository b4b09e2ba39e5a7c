#pragma once
// Completions of the platform's asynchronous services (advertising, consent,
// app services). A call posted during a frame runs at the end of a later frame
// (the scene's late systems), never inside the request that posted it, as a
// real service's completion would. Main thread only.
#include <functional>
#include <vector>

#include "platform/core/Scene.h"

namespace sh {

class DeferredCalls : public SceneSystem {
 public:
  // Joins the scene's systems; leaves them when destroyed.
  explicit DeferredCalls(Scene& scene);
  ~DeferredCalls() override;
  DeferredCalls(const DeferredCalls&) = delete;
  DeferredCalls& operator=(const DeferredCalls&) = delete;

  // Runs `fn` at the end of the next frame (or later, when `frames` > 1).
  void post(std::function<void()> fn, int frames = 1);
  void lateFrame(float dt) override;
  size_t pending() const { return calls_.size(); }
  Scene& scene() const { return scene_; }

 private:
  struct Call {
    long dueFrame;
    std::function<void()> fn;
  };
  Scene& scene_;
  std::vector<Call> calls_;
};

}  // namespace sh
