#include "world/windmill.h"

#include "platform/core/Scene.h"

namespace sh {

void windmill::fixedUpdate() {
  if (blades) blades->rotateSelf(Vec3(10.0f * scene().time().timeScale(), 0.0f, 0.0f));
}

}  // namespace sh
