#include "game/AppServicesCheck.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/services/AppServices.h"

namespace sh {

void launchAppServicesCheck(AppServicesSdk& sdk) {
  AppServicesSdk* s = &sdk;  // outlives the scene's components
  s->checkAndFixDependencies([s](int status) {
    if (status == 0)
      s->defaultInstance();
    else
      logLine("Could not resolve all app services dependencies: " + std::to_string(status));
  });
}

}  // namespace sh
