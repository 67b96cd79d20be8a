// The backups taken before whole-image writes: newest first, ten kept, each
// a whole image that loads back.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "core/io/FileIo.h"
#include "core/params/ImageBackups.h"
#include "support/TempFolder.h"

namespace orva::test {
namespace {

using namespace std::chrono;

// An image with every byte set to n, so a loaded backup shows which keep wrote it.
Image imageNumbered(int n) {
  Image image{};
  image.fill(static_cast<std::uint8_t>(n));
  return image;
}

// The nth keep is stamped n / 2 seconds after start, so 2 and 3 share 15:49:26 and 12 lands at
// 15:49:31. Of the twelve, the ten newest are images 3 to 12: image 12 is number 1 and image 3 is
// number 10.
TEST(ImageBackups, KeepsTheTenNewestNewestFirst) {
  TempFolder dir;
  const ImageBackups backups(dir / "backups");  // made on first use
  const sys_seconds start = sys_days(year(2026) / 12 / 12) + hours(15) + minutes(49) + seconds(25);
  std::string error;
  for (int n = 1; n <= 12; ++n) {
    // Two in the same moment each get their own file.
    const auto when = start + seconds(n / 2);
    const auto kept = backups.keep(imageNumbered(n), when, error);
    ASSERT_TRUE(kept) << error;
  }
  const std::vector<ImageBackup> list = backups.list();
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list.front().taken, "2026-12-12 15:49:31 UTC");
  EXPECT_EQ(list.back().taken, "2026-12-12 15:49:26 UTC");
  EXPECT_EQ(backups.load(1, error), imageNumbered(12));
  EXPECT_EQ(backups.load(10, error), imageNumbered(3));
  EXPECT_FALSE(backups.load(11, error));
  EXPECT_NE(error.find("there is no backup 11 (10 kept in"), std::string::npos) << error;
}

// The folder holds one real backup, a file with another name, and a backup-named file two bytes
// long. Only backup-named files are listed; the short one sorts newest, so it is number 1, and it
// fails to load with its size.
TEST(ImageBackups, OnlyBackupFilesAreListedAndADamagedOneDoesNotLoad) {
  TempFolder dir;
  const ImageBackups backups(dir.path());
  std::string error;
  ASSERT_TRUE(backups.keep(imageNumbered(1), system_clock::now(), error));
  dir.write("notes.txt", {1, 2});
  dir.write("backup-99999999-999999-999.bin", {1, 2});  // newest by name, but cut short
  const auto list = backups.list();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FALSE(backups.load(1, error));
  EXPECT_NE(error.find("2 bytes long, not 2048"), std::string::npos) << error;
  EXPECT_EQ(backups.load(2, error), imageNumbered(1));
}

// Eight threads keep at the same instant. The jthreads join when the block ends, so every result
// is in before the checks run.
TEST(ImageBackups, BackupsTakenAtOnceByManyNeverShareAName) {
  TempFolder dir;
  const ImageBackups backups(dir / "backups");
  const auto when = sys_days(year(2026) / 12 / 12) + hours(15);
  constexpr int kWriters = 8;
  std::vector<std::optional<ImageBackup>> kept(kWriters);
  {
    std::vector<std::jthread> writers;
    for (int n = 0; n < kWriters; ++n) {
      writers.emplace_back([&, n] {
        std::string error;
        kept[n] = backups.keep(imageNumbered(n + 1), when, error);
      });
    }
  }
  std::set<std::filesystem::path> files;
  std::string error;
  for (int n = 0; n < kWriters; ++n) {
    ASSERT_TRUE(kept[n]);
    files.insert(kept[n]->file);
    // Each file holds the image its writer kept, not another's.
    EXPECT_EQ(readFileOfSize(kept[n]->file, kImageSize, error), std::vector<std::uint8_t>(kImageSize, n + 1));
  }
  EXPECT_EQ(files.size(), static_cast<std::size_t>(kWriters));
}

}  // namespace
}  // namespace orva::test
