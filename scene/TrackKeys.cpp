#include "scene/TrackKeys.h"

#include "game/gamemanager.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/render/Renderers.h"

namespace sh {

void TrackKeys::update() {
  const Input& in = scene().input();
  if (gm && gm->settingsOpen()) return;
  if (in.keyDown(keys::letter('l')) && track.prediction) {
    if (gm)
      gm->changepathprediction();
    else
      showPredictedPath(track, !track.prediction->enabled());
  }
  if (in.keyDown(keys::letter('t')) && track.history) {
    if (gm)
      gm->changehistorytrail();
    else
      showHistoryTrail(track, !track.history->enabled());
  }
}

}  // namespace sh
