#include "game/SettingsCodec.h"

#include <gtest/gtest.h>

#include "platform/data/MsNrbf.h"

namespace sh {
namespace {

// A message as another program might write it: its own library name, the
// members in another order, and bytes left behind the message end.
std::vector<uint8_t> foreignFile(std::vector<nrbf::IntMember> members,
                                 std::string cls = "savesettings") {
  nrbf::IntClass c{"Some.Other.Assembly, Version=2.3.0.0, Culture=neutral, PublicKeyToken=null",
                   std::move(cls), std::move(members)};
  std::vector<uint8_t> b = nrbf::encode(c);
  b.insert(b.end(), 40, 0xAB);
  return b;
}

TEST(SettingsCodec, WritesTheRecordAtTheDocumentedOffsets) {
  savesettings s{2, 1, 0, 1, 1, 3};
  const std::vector<uint8_t> b = encodeSettings(s);
  const size_t n = 1 + kSettingsLibrary.size();
  const size_t k = 22 + n;
  ASSERT_EQ(b.size(), k + 102);
  EXPECT_EQ(b[17], 12);
  EXPECT_EQ(b[22], kSettingsLibrary.size());
  EXPECT_EQ(b[k], 5);
  EXPECT_EQ(
      std::string(b.begin() + static_cast<long>(k) + 6, b.begin() + static_cast<long>(k) + 18),
      "savesettings");
  EXPECT_EQ(b[k + 18], 6);
  EXPECT_EQ(b[k + 22], 7);  // "quality"
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(b[k + 61 + i], 0);
    EXPECT_EQ(b[k + 67 + i], 8);
  }
  EXPECT_EQ(b[k + 73], 2);
  const int values[] = {2, 1, 0, 1, 1, 3};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(b[k + 77 + 4 * i], values[i]) << i;
  EXPECT_EQ(b[k + 101], 11);
}

TEST(SettingsCodec, TakesValuesByNameUnderAnyLibraryName) {
  const auto s = decodeSettings(foreignFile(
      {{"sky", 3}, {"npc", 1}, {"quality", 2}, {"history", 0}, {"sound", -4}, {"pathpred", 1}}));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->quality, 2);
  EXPECT_EQ(s->pathpred, 1);
  EXPECT_EQ(s->history, 0);
  EXPECT_EQ(s->sound, -4);
  EXPECT_EQ(s->npc, 1);
  EXPECT_EQ(s->sky, 3);
}

TEST(SettingsCodec, RefusesAnotherClassOrAnotherSetOfMembers) {
  const std::vector<nrbf::IntMember> six = {{"quality", 1}, {"pathpred", 1}, {"history", 1},
                                            {"sound", 1},   {"npc", 1},      {"sky", 1}};
  EXPECT_FALSE(decodeSettings(foreignFile(six, "othersettings")));
  auto five = six;
  five.pop_back();
  EXPECT_FALSE(decodeSettings(foreignFile(five)));
  auto twice = six;
  twice[5].name = "quality";
  EXPECT_FALSE(decodeSettings(foreignFile(twice)));
  auto seven = six;
  seven.push_back({"extra", 0});
  EXPECT_FALSE(decodeSettings(foreignFile(seven)));
}

// Truncated at any offset: refused. A corrupt byte anywhere but in the six
// values is refused or (in the ids and the library name, which the reader
// does not judge) read as the same record: never as other values.
bool same(const savesettings& a, const savesettings& b) {
  return a.quality == b.quality && a.pathpred == b.pathpred && a.history == b.history &&
         a.sound == b.sound && a.npc == b.npc && a.sky == b.sky;
}

TEST(SettingsCodec, TruncatedOrCorruptFilesGiveNoOtherValues) {
  const savesettings orig{2, 1, 1, 1, 1, 0};
  const std::vector<uint8_t> b = encodeSettings(orig);
  for (size_t n = 0; n < b.size(); ++n) EXPECT_FALSE(decodeSettings(std::span(b.data(), n))) << n;
  const size_t values = b.size() - 25;
  for (size_t i = 0; i < b.size(); ++i) {
    if (i >= values && i < values + 24) continue;
    for (uint8_t x : {uint8_t(0x01), uint8_t(0x5A), uint8_t(0xff)}) {
      std::vector<uint8_t> c = b;
      c[i] ^= x;
      const auto s = decodeSettings(c);
      EXPECT_TRUE(!s || same(*s, orig)) << "offset " << i;
    }
  }
}

}  // namespace
}  // namespace sh
