#include "platform/services/PreferencesStore.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

namespace sh {

PreferencesStore::PreferencesStore(std::string path, const KeyTest& used) : path_(std::move(path)) {
  if (path_.empty()) return;
  std::string text;
  switch (readFileBounded(path_, kMaxFileBytes, text)) {
    case ReadResult::ok:
      break;
    case ReadResult::missing:
      return;  // a first run: nothing stored
    case ReadResult::tooLarge:
      logLine("preferences " + path_ + " larger than 64 KiB: starting without them");
      return;
    case ReadResult::failed:
      logLine("preferences " + path_ + " unreadable: starting without them");
      return;
  }
  std::string dropped;
  size_t unused = 0;
  std::optional<Values> values = parse(text, used, &dropped, &unused);
  if (!values) {
    logLine("preferences " + path_ + " unreadable: starting without them");
    return;
  }
  values_ = std::move(*values);
  if (!dropped.empty())
    logLine("preferences " + path_ + ": not whole numbers, treated as absent: " + dropped);
  if (unused > 0)
    logLine("preferences " + path_ + ": " + std::to_string(unused) +
            " keys the game does not use, dropped");
}

std::optional<PreferencesStore::Values> PreferencesStore::parse(std::string_view text,
                                                                const KeyTest& used,
                                                                std::string* dropped,
                                                                size_t* unused) {
  // No exceptions: a parse failure yields a discarded value.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  Values values;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (used && !used(it.key())) {
      if (unused) ++*unused;
      continue;
    }
    const nlohmann::json& v = it.value();
    bool whole = v.is_number_integer();
    if (whole && v.is_number_unsigned())
      whole = v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    else if (whole)
      whole = v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
              v.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (whole)
      values[it.key()] = static_cast<int>(v.get<std::int64_t>());
    else if (dropped)
      *dropped += (dropped->empty() ? "" : ", ") + it.key();
  }
  return values;
}

bool PreferencesStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

int PreferencesStore::getInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

bool PreferencesStore::setInt(std::string_view key, int value) {
  values_[std::string(key)] = value;
  return save();
}

bool PreferencesStore::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return true;
  values_.erase(it);
  return save();
}

std::string PreferencesStore::serialise(const std::map<std::string, int, std::less<>>& values) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [k, v] : values) doc[k] = v;
  // Invalid UTF-8 in a key is replaced rather than thrown at.
  return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool PreferencesStore::save() {
  if (path_.empty()) return true;
  return writeFileAtomically(path_, serialise(values_));
}

}  // namespace sh
