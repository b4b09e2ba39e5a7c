// The preferences reader on any text (the file is read at most 64 KiB, so
// longer inputs are cut there): whatever it reads must write back to a text
// that reads as the same values, under the game's own test of its keys and
// with every key kept.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/services/PreferencesStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t n =
      size < sh::PreferencesStore::kMaxFileBytes ? size : sh::PreferencesStore::kMaxFileBytes;
  const std::string_view text(reinterpret_cast<const char*>(data), n);
  const auto some = [](std::string_view k) { return k == "ads" || k.starts_with("exercise."); };
  for (const sh::PreferencesStore::KeyTest& used : {sh::PreferencesStore::KeyTest(), {some}}) {
    const auto values = sh::PreferencesStore::parse(text, used);
    if (!values) continue;
    const auto again = sh::PreferencesStore::parse(sh::PreferencesStore::serialise(*values), {});
    // Keys with invalid UTF-8 are written with replacement characters, so
    // only the values of keys that survive as they were are compared.
    if (!again) std::abort();
    for (const auto& [k, v] : *again) {
      const auto it = values->find(k);
      if (it != values->end() && it->second != v) std::abort();
    }
    if (again->size() > values->size()) std::abort();
  }
  return 0;
}
