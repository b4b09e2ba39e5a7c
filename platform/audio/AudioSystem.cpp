#include "platform/audio/AudioSystem.h"

#include <al.h>
#include <alc.h>

#include <algorithm>

#include "platform/audio/EngineClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"

namespace sh {
namespace {
constexpr int kSampleRate = 22050;
}

AudioSystem::AudioSystem(Scene& scene) : scene_(scene) {
  ALCdevice* dev = alcOpenDevice(nullptr);
  ALCcontext* ctx = dev ? alcCreateContext(dev, nullptr) : nullptr;
  if (!ctx || !alcMakeContextCurrent(ctx)) {
    if (ctx) alcDestroyContext(ctx);
    if (dev) alcCloseDevice(dev);
    logLine("audio: no output device, running silent");
  } else {
    device_ = dev;
    context_ = ctx;
  }
  scene_.addSystem(this);
}

AudioSystem::~AudioSystem() {
  scene_.removeSystem(this);
  if (!context_) return;
  for (Voice& v : voices_) {
    alSourceStop(v.source);
    alDeleteSources(1, &v.source);
  }
  for (auto& b : buffers_) alDeleteBuffers(1, &b.second);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

unsigned AudioSystem::bufferFor(const std::string& clip) {
  auto it = buffers_.find(clip);
  if (it != buffers_.end()) return it->second;
  const std::vector<int16_t> pcm = synthesizeClip(clip, kSampleRate);
  ALuint b = 0;
  alGenBuffers(1, &b);
  alBufferData(b, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
               kSampleRate);
  buffers_[clip] = b;
  return b;
}

void AudioSystem::lateFrame(float /*dt*/) {
  if (!context_) return;
  seen_.clear();
  for (SoundSource* s : scene_.findAll<SoundSource>(true)) seen_.push_back(s);
  // Sources whose component is gone fall silent and are released.
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [&](Voice& v) {
                                 if (v.node.get() &&
                                     std::find(seen_.begin(), seen_.end(), v.owner) != seen_.end())
                                   return false;
                                 alSourceStop(v.source);
                                 alDeleteSources(1, &v.source);
                                 return true;
                               }),
                voices_.end());
  for (SoundSource* s : seen_) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [s](const Voice& v) { return v.owner == s; });
    if (it == voices_.end()) {
      ALuint src = 0;
      alGenSources(1, &src);
      alSourcei(src, AL_BUFFER, static_cast<ALint>(bufferFor(s->clip)));
      voices_.push_back({s, &s->node(), src, false});
      it = voices_.end() - 1;
    }
    // A pitch of 0 (engine stopped) is silence: OpenAL takes only positive pitches.
    const bool sound = s->isActiveAndEnabled() && s->playOnEnable && s->pitch > 0.0f;
    if (sound) {
      alSourcef(it->source, AL_PITCH, std::clamp(s->pitch, 0.01f, 4.0f));
      alSourcef(it->source, AL_GAIN, std::clamp(s->volume, 0.0f, 1.0f));
      alSourcei(it->source, AL_LOOPING, s->loop ? AL_TRUE : AL_FALSE);
      if (!it->playing) alSourcePlay(it->source);
    } else if (it->playing) {
      alSourcePause(it->source);
    }
    it->playing = sound;
  }
}

int AudioSystem::playingCount() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

}  // namespace sh
