#pragma once
// The persisted settings record: the six values the settings file holds, in
// the order its members are written. No behaviour; a new record is all zero.
#include <cstdint>

namespace sh {

struct savesettings {
  int32_t quality = 0;
  int32_t pathpred = 0;
  int32_t history = 0;
  int32_t sound = 0;
  int32_t npc = 0;
  int32_t sky = 0;
};

}  // namespace sh
