#include "game/DevViewKey.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/render/DebugDraw.h"

namespace sh {

void DevViewKey::update() {
  if (scene().input().keyDown(keys::kF3)) setDevelopmentView(!developmentView());
}

}  // namespace sh
