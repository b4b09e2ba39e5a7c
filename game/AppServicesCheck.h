#pragma once
// The first step of the game manager's start-up: launch the app-services
// dependency check. Its completion (a later frame) obtains the default app
// instance when every dependency is available (status 0) and otherwise writes
// "Could not resolve all app services dependencies: " and the status to the
// diagnostic log; the game runs on either way.
namespace sh {

class AppServicesSdk;

void launchAppServicesCheck(AppServicesSdk& sdk);

}  // namespace sh
