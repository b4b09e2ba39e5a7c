#pragma once
// The app-services service: an asynchronous check that what it depends on is
// in place, then its default app instance. Status 0 means every dependency is
// available; any other value names what is not.
#include <functional>

namespace sh {

class AppServicesSdk {
 public:
  virtual ~AppServicesSdk() = default;
  virtual void checkAndFixDependencies(std::function<void(int status)> done) = 0;
  // Initialises the app services on first use.
  virtual void defaultInstance() = 0;
};

}  // namespace sh
