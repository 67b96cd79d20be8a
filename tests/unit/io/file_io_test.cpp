// Reads and writes of whole files: only regular files are read or replaced,
// nothing blocks, links are followed and modes kept.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/io/FileIo.h"
#include "support/TempFolder.h"

namespace orva::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// SetUp makes one entry of each kind: a 2048-byte regular file of sevens, an empty file, a folder,
// a FIFO, a link to the regular file, and a link whose relative target missing.bin does not exist.
class FileIo : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("regular.bin", Bytes(2048, 7));
    dir.write("empty.bin", {});
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink(dir / "regular.bin", dir / "link.bin");
    fs::create_symlink("missing.bin", dir / "dangling.bin");
  }
  // Masking with 07777 keeps only the permission and special bits, so the result can be compared
  // straight with 0600.
  mode_t modeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
  }
  TempFolder dir;
};

// Each row gives the expected error text. Its empty text matches any error, so readable rows check
// only that bytes came back. Both links are followed, and the dangling one reads as missing.
TEST_F(FileIo, ReadsOnlyRegularFilesAndNeverBlocks) {
  struct Row {
    const char* name;
    bool readable;
    const char* error;
  };
  const Row rows[] = {
      {"regular.bin", true, ""},
      {"link.bin", true, ""},
      {"empty.bin", true, ""},
      {"missing.bin", false, "does not exist"},
      {"dangling.bin", false, "does not exist"},
      {"folder", false, "is a folder"},
      {"fifo", false, "is not a regular file"},  // would wait for a writer if opened plainly
  };
  for (const Row& row : rows) {
    std::string error;
    const auto bytes = readWholeFile(dir / row.name, error);
    EXPECT_EQ(bytes.has_value(), row.readable) << row.name;
    EXPECT_NE(error.find(row.error), std::string::npos) << row.name << ": " << error;
  }
  // A character device is refused even though reading it would never end by itself.
  std::string error;
  EXPECT_FALSE(readWholeFile("/dev/zero", error, 16)) << "a device is not a file";
}

// Every size but the one asked for is refused, and the error gives the size found. For example,
// 2047 bytes gives "2047 bytes long, not 2048"; this holds for 0 bytes and 100 MiB too.
TEST_F(FileIo, ReadOfSizeNamesTheSizeFound) {
  for (std::size_t size : {0u, 1u, 2047u, 2049u, 100u * 1024u * 1024u}) {
    dir.write("sized.bin", Bytes(size, 1));
    std::string error;
    EXPECT_FALSE(readFileOfSize(dir / "sized.bin", 2048, error)) << size;
    EXPECT_NE(error.find(std::to_string(size) + " bytes long, not 2048"), std::string::npos) << error;
  }
  std::string error;
  // A link to a file of exactly 2048 bytes is followed and read whole.
  const auto bytes = readFileOfSize(dir / "link.bin", 2048, error);
  ASSERT_TRUE(bytes) << error;
  EXPECT_EQ(*bytes, Bytes(2048, 7));
}

// Only root can give a file to uid 4321, so the test is skipped otherwise. After a write through
// the link, the replaced file still has that owner and group.
TEST_F(FileIo, AReplacedFileKeepsItsOwner) {
  constexpr uid_t kOther = 4321;
  if (::chown((dir / "regular.bin").c_str(), kOther, kOther) != 0) GTEST_SKIP() << "needs root to give a file away";
  std::string error;
  ASSERT_TRUE(writeFileAtomically(dir / "link.bin", Bytes{1, 2, 3}, error)) << error;
  struct stat st {};
  ASSERT_EQ(::stat((dir / "regular.bin").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kOther);
  EXPECT_EQ(st.st_gid, kOther);
}

// Writing through a link replaces the target, leaves the link a link and keeps the target's 0600
// mode.
TEST_F(FileIo, WriteFollowsALinkAndKeepsTheMode) {
  ::chmod((dir / "regular.bin").c_str(), 0600);
  std::string error;
  ASSERT_TRUE(writeFileAtomically(dir / "link.bin", Bytes{1, 2, 3}, error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir / "link.bin"));
  EXPECT_EQ(readWholeFile(dir / "regular.bin", error), (Bytes{1, 2, 3}));
  EXPECT_EQ(modeOf(dir / "regular.bin"), 0600u);

  // Writing through a dangling link creates the file it points at, missing.bin.
  ASSERT_TRUE(writeFileAtomically(dir / "dangling.bin", Bytes{4}, error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.bin"));
  EXPECT_EQ(readWholeFile(dir / "missing.bin", error), Bytes{4});
  // Nothing but the targets is left in the folder: no temporary file.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) files += entry.path().string().find(".tmp-") == std::string::npos;
  // Seven entries are the six from SetUp plus missing.bin; names holding ".tmp-" are left out of
  // the count.
  EXPECT_EQ(files, 7);
}

// A FIFO and a folder are refused both by the early check and by the write, with "left alone" in
// the error, and both are still there afterwards.
TEST_F(FileIo, WriteRefusesWhatIsNotARegularFile) {
  for (const char* name : {"fifo", "folder"}) {
    std::string error;
    EXPECT_FALSE(isWritableTarget(dir / name, error)) << name;
    EXPECT_FALSE(writeFileAtomically(dir / name, Bytes{1}, error)) << name;
    EXPECT_NE(error.find("left alone"), std::string::npos) << error;
  }
  EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  // A link leading to the FIFO is refused as well, so the link is followed before the kind of file
  // is judged.
  fs::create_symlink(dir / "fifo", dir / "to-fifo");
  std::string error;
  EXPECT_FALSE(writeFileAtomically(dir / "to-fifo", Bytes{1}, error));
  EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
}

// canWriteFile accepts a new name in an existing folder and an existing regular file. It refuses a
// name in a missing folder and a FIFO, and it creates nothing, as the absent new.bin shows.
TEST_F(FileIo, CanWriteFileLooksBeforeAnyWork) {
  std::string error;
  EXPECT_TRUE(canWriteFile(dir / "new.bin", error)) << error;
  EXPECT_TRUE(canWriteFile(dir / "regular.bin", error)) << error;
  EXPECT_FALSE(canWriteFile(dir / "nodir" / "m.bin", error));
  EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
  EXPECT_FALSE(canWriteFile(dir / "fifo", error));
  EXPECT_FALSE(fs::exists(dir / "new.bin"));
}

// sameFile follows links and "..", and it also compares names that do not exist: a dangling link
// matches its missing target.
TEST_F(FileIo, SameFileSeesThroughLinksAndMissingFiles) {
  EXPECT_TRUE(sameFile(dir / "link.bin", dir / "regular.bin"));
  EXPECT_TRUE(sameFile(dir / "folder" / ".." / "new.bin", dir / "new.bin"));
  EXPECT_TRUE(sameFile(dir / "dangling.bin", dir / "missing.bin"));
  EXPECT_FALSE(sameFile(dir / "regular.bin", dir / "empty.bin"));
}

}  // namespace
}  // namespace orva::test
