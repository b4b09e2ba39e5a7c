#include "platform/services/DeferredCalls.h"

#include <utility>

namespace sh {

DeferredCalls::DeferredCalls(Scene& scene) : scene_(scene) {
  scene_.addSystem(this);
}

DeferredCalls::~DeferredCalls() {
  scene_.removeSystem(this);
}

void DeferredCalls::post(std::function<void()> fn, int frames) {
  // lateFrame of the frame now running sees frameCount() unchanged, so a call
  // due at frameCount() + frames waits for that many frame ends.
  calls_.push_back({scene_.time().frameCount() + (frames < 1 ? 1 : frames), std::move(fn)});
}

void DeferredCalls::lateFrame(float) {
  const long now = scene_.time().frameCount();
  // Calls may post new ones: take the due ones out first.
  std::vector<Call> due;
  for (size_t i = 0; i < calls_.size();) {
    if (calls_[i].dueFrame <= now) {
      due.push_back(std::move(calls_[i]));
      calls_.erase(calls_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  for (Call& c : due) c.fn();
}

}  // namespace sh
