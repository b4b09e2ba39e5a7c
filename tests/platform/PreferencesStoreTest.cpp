// The key-value preferences store: values survive a reopen, a bad file or a
// bad entry counts as absent with one log line and is replaced at the next
// write, writes are whole-file replacements, an unwritable folder costs a log line.
#include "platform/services/PreferencesStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"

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
    readWholeFile(file, s);
    return s;
  }
};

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
  EXPECT_FALSE(fs::exists(file + ".new"));
}

TEST_F(PreferencesStoreTest, BadFilesAndEntriesCountAsAbsent) {
  struct Case {
    const char* text;
    bool consentKept;  // the good entry beside a bad one survives
  };
  const Case cases[] = {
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
    EXPECT_FALSE(fs::exists(path + ".new")) << path;
  }
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST(PreferencesStoreMemory, WithoutAPathNothingIsWritten) {
  PreferencesStore p;
  EXPECT_TRUE(p.setInt("ads", 5));
  EXPECT_EQ(p.getInt("ads"), 5);
  EXPECT_TRUE(p.path().empty());
}

}  // namespace
}  // namespace sh
