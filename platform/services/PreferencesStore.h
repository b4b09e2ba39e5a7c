#pragma once
// The key-value preferences store: named 32-bit integers kept in one small
// JSON object file ("prefs.json" in the persistent-data folder). The file is
// read once when the store opens; every change is written at once, atomically
// (platform/core/AtomicFile), so quitting at any moment leaves it readable.
//
// Bad input: a file over 64 KiB (ours is a few hundred bytes) is not read
// past that bound and counts as absent, like a file that is not a JSON
// object; so does any entry whose value is not a 32-bit integer; each costs
// one log line at open, and the next write replaces the file with the entries
// in force. Keys that the game does not use (when the store is given a test
// of its keys) are dropped at open, so they are never written back.
// A store without a path keeps its values in memory only (tests, tools).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sh {

class PreferencesStore {
 public:
  PreferencesStore() = default;  // in memory only
  // Says whether the game uses a key; an empty test keeps every key.
  using KeyTest = std::function<bool(std::string_view key)>;
  explicit PreferencesStore(std::string path, const KeyTest& used = {});

  static constexpr size_t kMaxFileBytes = 64 * 1024;

  bool hasKey(std::string_view key) const;
  int getInt(std::string_view key, int defaultValue = 0) const;
  // Stores and writes the file (false when it could not be written; the value
  // stays in force for this run).
  // A key the store's test refuses is kept in memory like any other.
  bool setInt(std::string_view key, int value);
  bool deleteKey(std::string_view key);

  const std::string& path() const { return path_; }
  const std::map<std::string, int, std::less<>>& values() const { return values_; }

  using Values = std::map<std::string, int, std::less<>>;
  // The values a file's text holds (nullopt when it is not a JSON object):
  // whole 32-bit numbers under the keys `used` keeps; `dropped` lists the
  // other entries' keys, `unused` counts the keys `used` refused.
  static std::optional<Values> parse(std::string_view text, const KeyTest& used,
                                     std::string* dropped = nullptr, size_t* unused = nullptr);

  // The file's text for a set of values (one JSON object, keys sorted).
  static std::string serialise(const std::map<std::string, int, std::less<>>& values);

 private:
  bool save();
  std::string path_;
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace sh
