#include "platform/data/MsNrbf.h"

namespace sh::nrbf {
namespace {

// Record types of the format.
constexpr uint8_t kSerializationHeader = 0;
constexpr uint8_t kClassWithMembersAndTypes = 5;
constexpr uint8_t kMessageEnd = 11;
constexpr uint8_t kBinaryLibrary = 12;
// Binary type "Primitive" and primitive type "Int32".
constexpr uint8_t kPrimitive = 0;
constexpr uint8_t kInt32 = 8;
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;

void putInt(std::vector<uint8_t>& out, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void putString(std::vector<uint8_t>& out, std::string_view s) {
  auto n = static_cast<uint32_t>(s.size());
  do {
    uint8_t b = n & 0x7f;
    n >>= 7;
    if (n) b |= 0x80;
    out.push_back(b);
  } while (n);
  out.insert(out.end(), s.begin(), s.end());
}

// A cursor over the message that fails, and stays failed, on any read past the end.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> b) : b_(b) {}
  bool ok() const { return ok_; }
  size_t left() const { return b_.size() - pos_; }

  uint8_t byte() {
    if (!ok_ || left() < 1) return fail();
    return b_[pos_++];
  }
  int32_t int32() {
    if (!ok_ || left() < 4) return fail();
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(u);
  }
  // A length-prefixed string: at most five length bytes, the length no more
  // than what is left and below 2^31, as the format allows.
  std::string string() {
    uint64_t n = 0;
    for (int i = 0; ok_; ++i) {
      if (i == 5) {
        fail();
        break;
      }
      const uint8_t b = byte();
      n |= static_cast<uint64_t>(b & 0x7f) << (7 * i);
      if (!(b & 0x80)) break;
    }
    if (!ok_ || n > 0x7fffffffu || n > left()) {
      fail();
      return {};
    }
    std::string s(reinterpret_cast<const char*>(b_.data() + pos_), static_cast<size_t>(n));
    pos_ += static_cast<size_t>(n);
    return s;
  }
  uint8_t fail() {
    ok_ = false;
    return 0;
  }

 private:
  std::span<const uint8_t> b_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace

std::vector<uint8_t> encode(const IntClass& c) {
  std::vector<uint8_t> out;
  out.push_back(kSerializationHeader);
  putInt(out, kRootId);
  putInt(out, -1);  // header id
  putInt(out, 1);   // major version
  putInt(out, 0);   // minor version
  out.push_back(kBinaryLibrary);
  putInt(out, kLibraryId);
  putString(out, c.library);
  out.push_back(kClassWithMembersAndTypes);
  putInt(out, kRootId);
  putString(out, c.name);
  putInt(out, static_cast<int32_t>(c.members.size()));
  for (const IntMember& m : c.members) putString(out, m.name);
  for (size_t i = 0; i < c.members.size(); ++i) out.push_back(kPrimitive);
  for (size_t i = 0; i < c.members.size(); ++i) out.push_back(kInt32);
  putInt(out, kLibraryId);
  for (const IntMember& m : c.members) putInt(out, m.value);
  out.push_back(kMessageEnd);
  return out;
}

std::optional<IntClass> decode(std::span<const uint8_t> bytes) {
  Reader r(bytes);
  if (r.byte() != kSerializationHeader) return std::nullopt;
  r.int32();  // root object id
  r.int32();  // header id
  const int32_t major = r.int32();
  const int32_t minor = r.int32();
  if (!r.ok() || major != 1 || minor != 0) return std::nullopt;

  if (r.byte() != kBinaryLibrary) return std::nullopt;
  const int32_t libraryId = r.int32();
  IntClass c;
  c.library = r.string();

  if (r.byte() != kClassWithMembersAndTypes) return std::nullopt;
  r.int32();  // object id
  c.name = r.string();
  const int32_t count = r.int32();
  // Each member takes at least a one-byte name prefix, two type bytes and
  // four value bytes, so a count beyond what is left cannot be honest.
  if (!r.ok() || count < 0 || static_cast<size_t>(count) > r.left() / 7) return std::nullopt;
  c.members.resize(static_cast<size_t>(count));
  for (IntMember& m : c.members) m.name = r.string();
  for (int32_t i = 0; i < count; ++i)
    if (r.byte() != kPrimitive) return std::nullopt;
  for (int32_t i = 0; i < count; ++i)
    if (r.byte() != kInt32) return std::nullopt;
  if (r.int32() != libraryId) return std::nullopt;
  for (IntMember& m : c.members) m.value = r.int32();
  if (r.byte() != kMessageEnd || !r.ok()) return std::nullopt;
  return c;
}

}  // namespace sh::nrbf
