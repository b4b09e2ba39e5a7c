#pragma once
// Our own app services. Their one dependency is somewhere to keep data: the
// check (completed on a later frame) reports 0 when the persistent-data folder
// can be written (or the game runs without one, in memory), and
// kFolderNotWritable otherwise.
#include <string>

#include "platform/services/AppServices.h"

namespace sh {

class DeferredCalls;

class LocalAppServices : public AppServicesSdk {
 public:
  static constexpr int kAvailable = 0;
  static constexpr int kFolderNotWritable = 2;

  LocalAppServices(DeferredCalls& calls, std::string dataFolder);
  void checkAndFixDependencies(std::function<void(int status)> done) override;
  void defaultInstance() override { initialised_ = true; }
  bool initialised() const { return initialised_; }

 private:
  DeferredCalls& calls_;
  std::string folder_;
  bool initialised_ = false;
};

}  // namespace sh
