#include "platform/services/LocalAppServices.h"

#include <unistd.h>

#include "platform/services/DeferredCalls.h"

namespace sh {

LocalAppServices::LocalAppServices(DeferredCalls& calls, std::string dataFolder)
    : calls_(calls), folder_(std::move(dataFolder)) {}

void LocalAppServices::checkAndFixDependencies(std::function<void(int status)> done) {
  const int status =
      folder_.empty() || ::access(folder_.c_str(), W_OK) == 0 ? kAvailable : kFolderNotWritable;
  calls_.post([done = std::move(done), status] { done(status); });
}

}  // namespace sh
