// The sea-conditions handlers of the game manager. The tide's label is
// tideLabel's (|v| · 0.9 / 1.852 knots); the sea state s sets both normal
// map intensities of every water material to s · 0.2, whichever material the
// graphics quality shows, so a later quality change keeps the sea state.
// A value that is not finite (a slider given an unbounded range) is not
// stored and leaves the labels as they were.
#include <cmath>

#include "game/TideLabel.h"
#include "game/gamemanager.h"
#include "platform/core/Scene.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "world/current.h"

namespace sh {

void gamemanager::changecurrent() {
  sh::current* field = scene().findFirst<sh::current>(true);
  if (!sea.current || !field) return;
  const float v = sea.current->value();
  if (!std::isfinite(v)) return;
  field->currentset = v;
  if (sea.currenttext) sea.currenttext->text = tideLabel(v);
}

void gamemanager::changeseastate() {
  sh::current* field = scene().findFirst<sh::current>(true);
  if (!sea.seastate || !field) return;
  const float s = sea.seastate->value();
  if (!std::isfinite(s)) return;
  field->seastateset = s;
  for (const MaterialPtr& m :
       {settings.watermedium, settings.waternormal, settings.watertesselation}) {
    if (!m) continue;
    m->setFloat("_NormalMapAIntensity", s * 0.2f);
    m->setFloat("_NormalMapBIntensity", s * 0.2f);
  }
  if (sea.seastatetext) sea.seastatetext->text = NumberFormat::format(s, "");
}

}  // namespace sh
