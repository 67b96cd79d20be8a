#pragma once
// Copies of the mouse's whole image taken before each whole-image write
// (a default, a loaded profile, orvactl write or restore), so that a failed
// or mistaken write never costs the user their settings. The ten newest are
// kept, one file each, named after the moment they were taken (UTC) so that
// their names sort by age.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/params/ImageLayout.h"

namespace orva {

inline constexpr std::string_view kBackupsFolderName = "backups";
inline constexpr int kBackupsKept = 10;

struct ImageBackup {
  std::filesystem::path file;
  std::string taken;  // "2026-12-12 15:49:25 UTC"
};

class ImageBackups {
 public:
  explicit ImageBackups(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }

  // Writes `image` as the newest backup (atomically; the folder is made
  // when missing) and drops the oldest beyond ten. Nothing, with `error`
  // set, when it could not be written.
  std::optional<ImageBackup> keep(const Image& image, std::chrono::system_clock::time_point when,
                                  std::string& error) const;

  // The backups, newest first: number N of `orvactl restore N` is index N - 1.
  std::vector<ImageBackup> list() const;

  // Backup `number` (1 = newest), or nothing with `error` set.
  std::optional<Image> load(int number, std::string& error) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace orva
