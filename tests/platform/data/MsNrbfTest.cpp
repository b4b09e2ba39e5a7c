#include "platform/data/MsNrbf.h"

#include <gtest/gtest.h>

#include <cstring>

namespace sh::nrbf {
namespace {

IntClass sample(std::string library = "Lib") {
  return IntClass{library, "rec", {{"a", 1}, {"bb", -2}, {"ccc", 0x12345678}}};
}

// Offsets of the serialisation header and the library record, and the
// library name's 7-bit length prefix (one byte below 128, two from 128).
TEST(MsNrbf, WritesTheHeaderLibraryClassValuesAndEnd) {
  const std::string lib(130, 'L');
  const std::vector<uint8_t> b = encode(sample(lib));
  const std::vector<uint8_t> head = {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0,   0,
                                     0, 0, 0, 0, 0, 12,   2,    0,    0,    0, 130, 1};
  ASSERT_GE(b.size(), head.size());
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 24), head);
  const size_t k = 24 + lib.size();
  EXPECT_EQ(b[k], 5);
  EXPECT_EQ(b[k + 5], 3);  // "rec"
  EXPECT_EQ(b.back(), 11);
  // Values: little-endian, after the library id that follows the type bytes.
  const uint8_t v[4] = {0x78, 0x56, 0x34, 0x12};
  EXPECT_EQ(std::memcmp(b.data() + b.size() - 5, v, 4), 0);
}

TEST(MsNrbf, ReadsBackWhatItWritesAndIgnoresTrailingBytes) {
  for (const std::string& lib : {std::string(), std::string("Lib"), std::string(200, 'x')}) {
    std::vector<uint8_t> b = encode(sample(lib));
    b.insert(b.end(), {11, 0, 0xff, 5});
    const auto c = decode(b);
    ASSERT_TRUE(c) << lib.size();
    EXPECT_EQ(c->library, lib);
    EXPECT_EQ(c->name, "rec");
    ASSERT_EQ(c->members.size(), 3u);
    EXPECT_EQ(c->members[1].name, "bb");
    EXPECT_EQ(c->members[1].value, -2);
    EXPECT_EQ(c->members[2].value, 0x12345678);
  }
}

// Every proper prefix of a message is refused, and no single corrupted byte
// makes the reader read out of bounds (the sanitizer build checks that).
TEST(MsNrbf, RefusesEveryTruncationAndSurvivesEveryCorruptByte) {
  const std::vector<uint8_t> b = encode(sample());
  for (size_t n = 0; n < b.size(); ++n)
    EXPECT_FALSE(decode(std::span(b.data(), n))) << "prefix of " << n;
  for (size_t i = 0; i < b.size(); ++i)
    for (uint8_t x : {uint8_t(0x01), uint8_t(0x80), uint8_t(0xff)}) {
      std::vector<uint8_t> c = b;
      c[i] ^= x;
      (void)decode(c);
    }
}

struct Bad {
  const char* what;
  size_t offset;
  std::vector<uint8_t> bytes;
};

TEST(MsNrbf, RefusesOtherRecordsTypesAndDishonestLengths) {
  const std::vector<uint8_t> good = encode(sample());
  const size_t k = 22 + 4;          // "Lib" with its prefix
  const size_t types = k + 13 + 9;  // after the count and the names "a", "bb", "ccc"
  const Bad cases[] = {
      {"header record type", 0, {1}},
      {"major version", 9, {2}},
      {"library record type", 17, {13}},
      {"library name longer than the file", 22, {0x7f}},
      {"six-byte length prefix", 22, {0xff, 0xff, 0xff, 0xff, 0xff, 0x01}},
      {"class record type", k, {4}},
      {"negative member count", k + 9, {0xff, 0xff, 0xff, 0xff}},
      {"member count beyond the file", k + 9, {0x00, 0x00, 0x01, 0x00}},
      {"a member that is not primitive", types, {1}},
      {"a primitive that is not Int32", types + 3, {9}},
  };
  for (const Bad& c : cases) {
    std::vector<uint8_t> b = good;
    ASSERT_LE(c.offset + c.bytes.size(), b.size()) << c.what;
    std::copy(c.bytes.begin(), c.bytes.end(), b.begin() + static_cast<long>(c.offset));
    EXPECT_FALSE(decode(b)) << c.what;
  }
  std::vector<uint8_t> noEnd = good;
  noEnd.back() = 10;
  EXPECT_FALSE(decode(noEnd));
}

}  // namespace
}  // namespace sh::nrbf
