// The key-value preferences store: values survive a reopen, a bad file or a
// bad entry counts as absent with one log line and is replaced at the next
// write, writes are whole-file replacements, an unwritable folder costs a log line.
#include "platform/services/PreferencesStore.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

namespace sh {
namespace {

namespace fs = std::filesystem;

class PreferencesStoreTest : public ::testing::Test {
 protected:
  fs::path dir;
  std::string file;
  void SetUp() override {
    char tmpl[] = "/tmp/sh-prefs-XXXXXX";
    dir = mkdtemp(tmpl);
    file = (dir / "prefs.json").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  std::string read() {
    std::string s;
    readFileBounded(file, 1 << 20, s);
    return s;
  }
};

// Files in `folder` whose names begin with "<name>.new": a write's leftovers.
int leftovers(const fs::path& folder, const std::string& name) {
  int n = 0;
  if (!fs::is_directory(folder)) return 0;
  for (const auto& e : fs::directory_iterator(folder))
    n += e.path().filename().string().rfind(name + ".new", 0) == 0;
  return n;
}

TEST_F(PreferencesStoreTest, ValuesSurviveAReopen) {
  {
    PreferencesStore p(file);
    EXPECT_FALSE(p.hasKey("ads"));
    EXPECT_EQ(p.getInt("ads", 7), 7);
    EXPECT_TRUE(p.setInt("ads", 3));
    EXPECT_TRUE(p.setInt("consent", -2));
  }
  PreferencesStore again(file);
  EXPECT_EQ(again.getInt("ads"), 3);
  EXPECT_EQ(again.getInt("consent"), -2);
  EXPECT_TRUE(again.deleteKey("ads"));
  EXPECT_FALSE(PreferencesStore(file).hasKey("ads"));
  // Each write replaces the file whole; nothing is left beside it.
  EXPECT_EQ(leftovers(dir, "prefs.json"), 0);
}

TEST_F(PreferencesStoreTest, BadFilesAndEntriesCountAsAbsent) {
  struct Case {
    const char* text;
    bool consentKept;  // the good entry beside a bad one survives
  };
  // A file past the 64 KiB bound is not read at all, however sound its text.
  std::string huge = "{\"consent\": 1, \"pad\": \"";
  huge += std::string(PreferencesStore::kMaxFileBytes, 'x') + "\"}";
  const Case cases[] = {
      {huge.c_str(), false},
      {"", false},
      {"{\"ads\": 4", false},
      {"[1, 2]", false},
      {"null", false},
      {"\x89PNG\r\n\x1a\n", false},
      {"{\"ads\": \"4\", \"consent\": 1}", true},
      {"{\"ads\": 1.5, \"consent\": 1}", true},
      {"{\"ads\": 4.0, \"consent\": 1}", true},
      {"{\"ads\": true, \"consent\": 1}", true},
      {"{\"ads\": null, \"consent\": 1}", true},
      {"{\"ads\": [4], \"consent\": 1}", true},
      {"{\"ads\": 2147483648, \"consent\": 1}", true},
      {"{\"ads\": -2147483649, \"consent\": 1}", true},
      {"{\"ads\": 18446744073709551615, \"consent\": 1}", true},
  };
  for (const Case& c : cases) {
    write(c.text);
    {
      LogCapture log;
      PreferencesStore p(file);
      EXPECT_FALSE(p.hasKey("ads")) << c.text;
      EXPECT_EQ(p.getInt("ads", 0), 0) << c.text;
      EXPECT_EQ(p.hasKey("consent"), c.consentKept) << c.text;
      EXPECT_EQ(log.lines().size(), 1u) << c.text;
      // The next write leaves a file that reads back whole and clean.
      ASSERT_TRUE(p.setInt("ads", 1)) << c.text;
    }
    LogCapture quiet;
    PreferencesStore again(file);
    EXPECT_EQ(again.getInt("ads"), 1) << c.text;
    EXPECT_EQ(again.hasKey("consent"), c.consentKept) << c.text;
    EXPECT_TRUE(quiet.lines().empty()) << read();
  }
}

// Keys the game does not use are dropped at open (one log line) and never
// written back, so a file stuffed with keys shrinks to ours at the next write.
TEST_F(PreferencesStoreTest, KeysTheGameDoesNotUseAreDropped) {
  std::string text = "{\"ads\": 2";
  for (int i = 0; i < 2000; ++i)
    text += ", \"junk" + std::to_string(i) + "\": " + std::to_string(i);
  write(text + "}");
  const auto used = [](std::string_view k) { return k == "ads" || k == "consent"; };
  {
    LogCapture log;
    PreferencesStore p(file, used);
    EXPECT_EQ(p.values().size(), 1u);
    EXPECT_EQ(p.getInt("ads"), 2);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("2000 keys the game does not use"), std::string::npos);
    ASSERT_TRUE(p.setInt("consent", 1));
  }
  EXPECT_EQ(read(), "{\n  \"ads\": 2,\n  \"consent\": 1\n}\n");
  LogCapture quiet;
  EXPECT_EQ(PreferencesStore(file, used).values().size(), 2u);
  EXPECT_TRUE(quiet.lines().empty());
}

TEST_F(PreferencesStoreTest, ExtremeWholeNumbersAreKept) {
  write("{\"low\": -2147483648, \"high\": 2147483647}");
  PreferencesStore p(file);
  EXPECT_EQ(p.getInt("low"), -2147483647 - 1);
  EXPECT_EQ(p.getInt("high"), 2147483647);
}

// Root writes anywhere, so the failures are made by the file system's shape:
// a "folder" that is a file, and a target that is a folder.
TEST_F(PreferencesStoreTest, AnUnwritablePlaceKeepsTheValueForTheRunWithOneLogLine) {
  std::ofstream((dir / "plain").string()) << "x";
  const std::string underFile = (dir / "plain" / "prefs.json").string();
  const std::string folder = (dir / "taken").string();
  fs::create_directories(dir / "taken" / "inside");
  for (const std::string& path : {underFile, folder}) {
    PreferencesStore p(path);
    LogCapture log;
    EXPECT_FALSE(p.setInt("ads", 3)) << path;
    EXPECT_EQ(p.getInt("ads"), 3) << path;
    ASSERT_EQ(log.lines().size(), 1u) << path;
    EXPECT_NE(log.lines()[0].find(path), std::string::npos);
    EXPECT_EQ(leftovers(fs::path(path).parent_path(), "prefs.json"), 0) << path;
  }
  EXPECT_TRUE(fs::is_directory(folder));
}

// Two games on one data folder: each write goes through a temporary file of
// its own process, so another writer's half-written one (or anything else
// at the name a single shared temporary would have) is left alone.
TEST_F(PreferencesStoreTest, AnotherWritersTemporaryFileIsLeftAlone) {
  std::ofstream(file + ".new") << "another game's half-written file";
  fs::create_directories(file + ".new-1-0");
  PreferencesStore p(file);
  EXPECT_TRUE(p.setInt("ads", 3));
  EXPECT_EQ(PreferencesStore(file).getInt("ads"), 3);
  std::string other;
  readFileBounded(file + ".new", 1024, other);
  EXPECT_EQ(other, "another game's half-written file");
}

// What a failed save tells the player, for the failures a player can meet.
TEST(WriteErrorText, NamesTheCauseInPlainWords) {
  EXPECT_EQ(writeErrorText(ENOSPC), "no space left on the device");
  EXPECT_EQ(writeErrorText(EROFS), "the data folder is read-only");
  EXPECT_EQ(writeErrorText(EACCES), "no permission to write in the data folder");
  EXPECT_EQ(writeErrorText(ENOTDIR), "the data folder is missing or not a folder");
  EXPECT_EQ(writeErrorText(EISDIR), "a folder stands where the file should be");
  EXPECT_EQ(writeErrorText(EMLINK), "too many links");
}

TEST(PreferencesStoreMemory, WithoutAPathNothingIsWritten) {
  PreferencesStore p;
  EXPECT_TRUE(p.setInt("ads", 5));
  EXPECT_EQ(p.getInt("ads"), 5);
  EXPECT_TRUE(p.path().empty());
}

}  // namespace
}  // namespace sh
