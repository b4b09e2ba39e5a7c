#include "game/ReplayPlayer.h"

#include <algorithm>

#include "platform/core/FrameLoop.h"
#include "platform/physics/PhysicsWorld.h"

namespace sh {

ReplayPlayer::ReplayPlayer(Scene& scene) : scene_(scene) {
  scene_.addSystem(this);
}

ReplayPlayer::~ReplayPlayer() {
  scene_.removeSystem(this);
}

bool ReplayPlayer::load(ReplayFile file) {
  unload();
  file_ = std::move(file);
  if (!decodeOrders(file_.orders, orders_) || file_.keyframes.empty()) return false;
  state_.bind(scene_);
  scratch_.reserve(64 * 1024);
  if (!restoreKeyframe(0)) return false;
  loaded_ = true;
  return true;
}

void ReplayPlayer::unload() {
  loaded_ = false;
  diverged_.reset();
  checked_ = 0;
}

bool ReplayPlayer::restoreKeyframe(size_t index) {
  const ReplayKeyframe& k = file_.keyframes[index];
  if (!state_.restore(k.state)) return false;
  step_ = k.step;
  // The orders in force at the keyframe: every channel's last value before it.
  values_.fill(0.0f);
  nextOrder_ = 0;
  while (nextOrder_ < orders_.size() && orders_[nextOrder_].step < step_) {
    const ReplayOrder& o = orders_[nextOrder_++];
    if (o.channel < kReplayChannels) values_[o.channel] = o.value;
  }
  nextHash_ = static_cast<size_t>(
      std::lower_bound(file_.hashes.begin(), file_.hashes.end(), step_,
                       [](const ReplayHash& h, uint32_t s) { return h.step < s; }) -
      file_.hashes.begin());
  nextKeyframe_ = index;
  // A keyframe falls on a whole second, where a hash gives its time.
  anchorTime_ = nextHash_ < file_.hashes.size() && file_.hashes[nextHash_].step == step_
                    ? file_.hashes[nextHash_].time
                    : 0.0;
  anchorClock_ = scene_.time().fixedTime();
  diverged_.reset();
  return true;
}

double ReplayPlayer::time() const {
  return anchorTime_ + (scene_.time().fixedTime() - anchorClock_);
}

bool ReplayPlayer::seek(uint32_t step) {
  if (file_.keyframes.empty()) return false;
  step = std::min(step, file_.steps);
  size_t k = 0;
  while (k + 1 < file_.keyframes.size() && file_.keyframes[k + 1].step <= step) ++k;
  // Forward within the same stretch: no need to go back to its keyframe.
  const bool ahead = loaded_ && !diverged_ && step >= step_ &&
                     (k + 1 >= file_.keyframes.size() || file_.keyframes[k + 1].step > step_) &&
                     file_.keyframes[k].step <= step_;
  if (!ahead) {
    if (!restoreKeyframe(k)) return false;
    loaded_ = true;
  }
  const float rate = scene_.time().fixedStepRate();
  while (step_ < step && !diverged_) FrameLoop::fixedStep(scene_);
  scene_.time().setFixedStepRate(rate);
  return !diverged_;
}

void ReplayPlayer::runToEnd(uint32_t maxSteps) {
  for (uint32_t n = 0; n < maxSteps && loaded_ && !atEnd() && !diverged_; ++n)
    FrameLoop::fixedStep(scene_);
}

void ReplayPlayer::beforeFixedStep(float) {
  if (!loaded_) return;
  if (diverged_ || step_ >= file_.steps) {
    // Hold the scene where the recording stops: no steps until told.
    scene_.time().setFixedStepRate(0.0f);
    return;
  }
  while (nextOrder_ < orders_.size() && orders_[nextOrder_].step == step_) {
    const ReplayOrder& o = orders_[nextOrder_++];
    if (o.channel < kReplayChannels) values_[o.channel] = o.value;
  }
  writeChannels(state_, values_);
  if (nextHash_ < file_.hashes.size() && file_.hashes[nextHash_].step == step_) {
    const ReplayHash& h = file_.hashes[nextHash_++];
    ++checked_;
    if (state_.hash(scratch_) != h.hash) {
      diverged_ = Divergence{step_, h.time};
      scene_.time().setFixedStepRate(0.0f);
      return;
    }
  }
  if (nextKeyframe_ + 1 < file_.keyframes.size() &&
      file_.keyframes[nextKeyframe_ + 1].step == step_)
    ++nextKeyframe_;
  if (file_.keyframes[nextKeyframe_].step == step_) scene_.physics().reset();
  ++step_;
  // The last recorded step: none after it in this frame either.
  if (step_ >= file_.steps) scene_.time().setFixedStepRate(0.0f);
}

}  // namespace sh
