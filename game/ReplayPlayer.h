#pragma once
// Plays a recorded run back in a scene built for its scenario: it restores
// the first keyframe into a fresh physics world, then at the start of every
// fixed step gives the simulation the orders recorded for that step and, at
// every recorded hash, checks the state against it. A state that differs
// stops the playback (the voyage on screen would no longer be the one
// sailed): `diverged` says where. A seek restores the nearest keyframe at or
// before the step asked for and steps forward to it.
//
// Speed is the frame loop's: the player sets the scene's fixed-step rate (1,
// 4, 16; 0 paused), so every recorded step keeps its length.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/ReplayChannels.h"
#include "game/ReplayFile.h"
#include "game/SimState.h"
#include "platform/core/Scene.h"

namespace sh {

class ReplayPlayer : public SceneSystem {
 public:
  explicit ReplayPlayer(Scene& scene);
  ~ReplayPlayer() override;
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // Takes the file and puts the scene at its step 0. False when the file's
  // keyframe does not fit this scene (the scene is then as it was).
  bool load(ReplayFile file);
  // Puts the scene at `step` (clamped to the run). Runs the steps between
  // the keyframe and it at once, checking the hashes on the way; false when
  // they diverged or the keyframe did not fit.
  bool seek(uint32_t step);
  // Runs steps until the end, a divergence or `maxSteps` (headless checks).
  void runToEnd(uint32_t maxSteps = UINT32_MAX);

  bool loaded() const { return loaded_; }
  bool atEnd() const { return loaded_ && step_ >= file_.steps; }
  uint32_t step() const { return step_; }
  const ReplayFile& file() const { return file_; }
  // Simulated seconds since the run began, at the current step.
  double time() const;
  // The recorded orders now in force.
  const ReplayValues& values() const { return values_; }
  int hashesChecked() const { return checked_; }

  struct Divergence {
    uint32_t step = 0;
    double time = 0.0;  // simulated seconds since the run began
  };
  const std::optional<Divergence>& diverged() const { return diverged_; }

  // Stops giving orders (the scene keeps what it has).
  void unload();

  void beforeFixedStep(float dt) override;

 private:
  bool restoreKeyframe(size_t index);
  Scene& scene_;
  SimState state_;
  ReplayFile file_;
  std::vector<ReplayOrder> orders_;
  ReplayValues values_{};
  std::vector<uint8_t> scratch_;
  size_t nextOrder_ = 0, nextHash_ = 0, nextKeyframe_ = 0;
  uint32_t step_ = 0;
  double anchorTime_ = 0.0, anchorClock_ = 0.0;  // the run's time at the scene's fixed time
  int checked_ = 0;
  bool loaded_ = false;
  std::optional<Divergence> diverged_;
};

}  // namespace sh
