// orva-config's own pointer file: what it writes comes back, damaged files
// give missing values and never crash, and a folder it cannot write to
// gives every setting Failed with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pointer/FilePointerStore.h"
#include "integration/pointer/stored_values.h"
#include "support/TempFolder.h"

namespace orva {
namespace {

using test::none;

// Copies each char as one byte, NUL and high bytes included, so the junk cases reach the file
// unchanged.
std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Reads the whole file through its stream buffer, for the exact-content check and for failure
// messages.
std::string textOf(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// One value for each of the six settings, in the order the file lists them. kScrollOneScreen is
// stored as the text -1.
const StoredPointerValues kAllValues{14, 1, 6, 10, 410, kScrollOneScreen};

// Each case goes into a folder two levels deep that does not exist yet. Every setting must report
// Kept, and a new store over the same folder must read the values back. The third case holds
// INT_MAX and INT_MIN; INT_MIN is written as -2147483647 - 1 because 2147483648 alone does not fit
// an int literal.
TEST(FilePointerStore, WhatItWritesAFreshStoreReadsBack) {
  const StoredPointerValues cases[] = {
      kAllValues,
      {1, 0, 0, 0, 900, 11},
      // Values outside the tables are kept as they are: the tables map them when read.
      {-5, 7, -1, 2147483647, 0, -2147483647 - 1},
  };
  for (const StoredPointerValues& values : cases) {
    test::TempFolder temp;
    const auto folder = temp / "new" / "orva-config";  // created by the write
    for (const auto& outcome : FilePointerStore(folder).write(values)) {
      EXPECT_EQ(outcome, SettingOutcome{PointerOutcome::Kept});
    }
    // A failure prints the file as it was written.
    EXPECT_EQ(FilePointerStore(folder).read(), values) << textOf(folder / "pointer.ini");
  }
}

// The format is exact: name=value, LF endings, a fixed order, and no header.
TEST(FilePointerStore, TheFileIsOneLinePerValue) {
  test::TempFolder temp;
  FilePointerStore(temp.path()).write(kAllValues);
  EXPECT_EQ(textOf(temp / "pointer.ini"),
            "MouseSensitivity=14\nMouseSpeed=1\nMouseThreshold1=6\nMouseThreshold2=10\n"
            "DoubleClickSpeed=410\nWheelScrollLines=-1\n");
}

// none leaves the line that is already there. The second write changes only MouseSensitivity (14
// to 2) and WheelScrollLines (to 5), while 1, 6, 10 and 410 stay as they were.
TEST(FilePointerStore, AValueNotGivenKeepsWhatTheFileHad) {
  test::TempFolder temp;
  FilePointerStore store(temp.path());
  store.write(kAllValues);
  store.write({2, none, none, none, none, 5});
  StoredPointerValues expected = kAllValues;
  expected.MouseSensitivity = 2;
  expected.WheelScrollLines = 5;
  EXPECT_EQ(FilePointerStore(temp.path()).read(), expected);
}

// The raw file text and the values a read must give for it; {} means every value is missing.
struct Damaged {
  const char* what;
  std::string text;
  StoredPointerValues expected;
};

// An unparsable or out-of-range value is missing, but the other lines still count. Blanks and CR
// around names and values are ignored. A name's last line decides, so a garbled value after a good
// one gives missing. A file of exactly 64 KiB is read; one byte more and it yields nothing at all.
TEST(FilePointerStore, DamagedFilesGiveMissingValues) {
  // 40 rounds of all 256 byte values make 10240 bytes, with NUL and newline among them.
  std::string junk;
  for (int round = 0; round < 40; ++round) {
    for (int b = 0; b < 256; ++b) junk += static_cast<char>(b);
  }
  const std::string valid = "MouseSensitivity=8\nDoubleClickSpeed=620\n";
  const Damaged cases[] = {
      {"not numbers", "MouseSensitivity=fast\nMouseSpeed=\nMouseThreshold1=6x\nDoubleClickSpeed=550\n",
       {none, none, none, none, 550, none}},
      {"beyond int", "MouseThreshold2=2147483648\nWheelScrollLines=-99999999999\nMouseSpeed=1\n", {none, 1, none, none, none, none}},
      {"no equals sign, unknown names", "MouseSensitivity 8\nSpeed=3\n=4\nWheelScrollLines=7\n",
       {none, none, none, none, none, 7}},
      {"blanks and CRLF", "  MouseSensitivity = 25 \r\nMouseThreshold1=\t6\r\n", {25, none, 6, none, none, none}},
      {"the last line of a name counts", "DoubleClickSpeed=480\nDoubleClickSpeed=garbled\n", {}},
      {"no newline at the end", "WheelScrollLines=-1", {none, none, none, none, none, kScrollOneScreen}},
      {"binary junk", junk, {}},
      {"junk around a line", junk + "\nMouseSpeed=1\n" + junk, {none, 1, none, none, none, none}},
      {"above 64 KiB", valid + std::string(64 * 1024, '#'), {}},
      {"just below 64 KiB", valid + std::string(64 * 1024 - valid.size(), '#'),
       {8, none, none, none, 620, none}},
      {"empty", "", {}},
  };
  for (const Damaged& c : cases) {
    test::TempFolder temp;
    temp.write("pointer.ini", bytesOf(c.text));
    EXPECT_EQ(FilePointerStore(temp.path()).read(), c.expected) << c.what;
  }
  // A missing file, or a directory in its place, gives every value missing and no error.
  test::TempFolder empty;
  EXPECT_EQ(FilePointerStore(empty.path()).read(), StoredPointerValues{}) << "no file";
  std::filesystem::create_directory(empty / "pointer.ini");
  EXPECT_EQ(FilePointerStore(empty.path()).read(), StoredPointerValues{}) << "a folder named like the file";
}

// Each layout fails even for root. Every setting must hold an outcome, and that outcome must be
// Failed with the fixed prefix followed by a non-empty reason.
TEST(FilePointerStore, AFolderItCannotWriteFailsEverySettingWithTheReason) {
  test::TempFolder temp;
  temp.write("plain-file", bytesOf("x"));
  std::filesystem::create_directories(temp / "taken" / "pointer.ini");
  // Tests may run as root, who writes anywhere: a file where the folder
  // should be and a folder where the file should be fail for root too.
  for (const auto& folder : {temp / "plain-file" / "orva-config", temp / "taken"}) {
    for (const auto& outcome : FilePointerStore(folder).write(kAllValues)) {
      ASSERT_TRUE(outcome);
      EXPECT_EQ(outcome->outcome, PointerOutcome::Failed) << folder;
      EXPECT_TRUE(outcome->why.starts_with("the values could not be kept: ")) << outcome->why;
      EXPECT_GT(outcome->why.size(), std::string("the values could not be kept: ").size()) << outcome->why;
    }
  }
  // The failed write left the plain file that blocked the folder as it was.
  EXPECT_EQ(textOf(temp / "plain-file"), "x");
}

}  // namespace
}  // namespace orva
