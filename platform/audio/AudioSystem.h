#pragma once
// The real face's mixer: every SoundSource of the scene gets an OpenAL source
// that plays its synthesized clip in a loop while the component is enabled on
// an active node, its pitch and volume following the component every frame.
// Without an output device (CI, headless) it logs one line and stays silent;
// the components behave the same either way.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/NodeRef.h"
#include "platform/core/Scene.h"

namespace sh {

class SoundSource;

class AudioSystem : public SceneSystem {
 public:
  // Opens the default device and joins the scene's systems.
  explicit AudioSystem(Scene& scene);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  bool hasDevice() const { return context_ != nullptr; }
  void lateFrame(float dt) override;

  // How many sources are playing now (tests, the developer overlay).
  int playingCount() const;

 private:
  // The owner is matched by address only while its node lives: a source made
  // later at a freed one's address must not inherit its voice.
  struct Voice {
    const SoundSource* owner;
    NodeRef node;
    unsigned source;
    bool playing;
  };
  unsigned bufferFor(const std::string& clip);

  Scene& scene_;
  void* device_ = nullptr;
  void* context_ = nullptr;
  std::map<std::string, unsigned> buffers_;
  std::vector<Voice> voices_;
  std::vector<SoundSource*> seen_;
};

}  // namespace sh
