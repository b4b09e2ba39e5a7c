#include "scene/TrackKeys.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/render/Renderers.h"

namespace sh {

void TrackKeys::update() {
  const Input& in = scene().input();
  if (in.keyDown(keys::letter('p')) && track.prediction)
    showPredictedPath(track, !track.prediction->enabled());
  if (in.keyDown(keys::letter('t')) && track.history)
    showHistoryTrail(track, !track.history->enabled());
}

}  // namespace sh
