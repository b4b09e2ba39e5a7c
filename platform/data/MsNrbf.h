#pragma once
// The published MS-NRBF binary serialisation format, for the one shape of
// message this game stores: a single class whose members are all 32-bit
// signed integers. Pure functions over bytes: no files, no engine, so that
// tests and the fuzzer drive them directly.
//
// A message is: the serialisation header (root object 1, header −1, version
// 1.0), one binary library record (id 2) naming the code library that defines
// the class, one class-with-members-and-types record (object 1) whose members
// are primitives of type Int32, the member values, and the message end.
// Integers are little-endian; strings are length-prefixed (7 bits of the
// length per byte, low bits first) UTF-8.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sh::nrbf {

struct IntMember {
  std::string name;
  int32_t value = 0;
};

struct IntClass {
  std::string library;  // the library name, as written
  std::string name;     // the class name
  std::vector<IntMember> members;
};

// The whole message for `c`, in member order.
std::vector<uint8_t> encode(const IntClass& c);

// Parses a message of the shape above from the start of `bytes`; what follows
// the message end is ignored. Any other record, member type or a length that
// runs past the end of `bytes` gives nullopt. Never reads outside `bytes`,
// never allocates more than `bytes` could hold, never throws.
std::optional<IntClass> decode(std::span<const uint8_t> bytes);

}  // namespace sh::nrbf
