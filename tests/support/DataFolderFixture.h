#pragma once
// A fresh, empty data folder for one test, removed afterwards; hand path()
// to what would otherwise use the user's persistent-data folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace sh::test {

class DataFolder {
 public:
  DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sh-data-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~DataFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  // With its trailing '/', as the persistent-data folder is given.
  std::string path() const { return path_ + "/"; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace sh::test
