#pragma once
// What a label last showed of a number, so that the number is formatted only
// when its text can change: a value that rounds to the same digits under the
// same pattern in the same locale reads the same, and formatting through ICU
// is the costly part of a fixed step.
#include <string_view>

#include "platform/text/NumberFormat.h"

namespace sh {

class ShownNumber {
 public:
  // True when `value` may read differently from the value of the last call
  // (always on the first call, after forget() and after a locale change);
  // the caller then formats it. One pattern per ShownNumber.
  bool changed(float value, std::string_view pattern) {
    long long key = 0;
    const unsigned generation = NumberFormat::localeGeneration();
    if (!NumberFormat::displayKey(value, pattern, key)) {
      known_ = false;
      return true;
    }
    if (known_ && key == key_ && generation == generation_) return false;
    known_ = true;
    key_ = key;
    generation_ = generation;
    return true;
  }
  void forget() { known_ = false; }

 private:
  bool known_ = false;
  long long key_ = 0;
  unsigned generation_ = 0;
};

}  // namespace sh
