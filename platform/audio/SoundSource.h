#pragma once
// A sound source: a looping clip with a pitch. It sounds while the component
// is enabled on an active node; the audio system (OpenAL in the real face,
// silence in the null face) follows these fields every frame.
#include <string>

#include "platform/core/Component.h"

namespace sh {

class SoundSource : public Component {
 public:
  std::string clip = "engine";  // name of a synthesized clip
  float pitch = 1.0f;
  float volume = 1.0f;
  bool loop = true;
  bool playOnEnable = true;
};

}  // namespace sh
