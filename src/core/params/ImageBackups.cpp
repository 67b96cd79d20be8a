/*
 * Keeps whole-image backups as files in one folder, named from the UTC time to the millisecond.
 * keep writes a new file under a free name, then lists the folder and deletes the entries beyond
 * the newest kBackupsKept. list and load read the folder anew on each call, so a backup's number
 * follows whatever files are there at that moment. The fixed-width zero-padded name makes plain
 * name order match age.
 */
#include "core/params/ImageBackups.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/io/FileIo.h"

namespace orva {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "backup-";
constexpr std::string_view kSuffix = ".bin";

// "backup-20261212-154925-123.bin"
std::string fileNameFor(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
  std::tm utc{};
  // gmtime_r converts to UTC, so the names do not depend on the local time zone.
  gmtime_r(&seconds, &utc);
  char name[64];
  std::snprintf(name, sizeof name, "%s%04d%02d%02d-%02d%02d%02d-%03d%s", kPrefix.data(), utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis),
                kSuffix.data());
  return name;
}

bool isBackupName(const std::string& name) {
  // Formatting the epoch time point gives the fixed length every generated name has, because each
  // field is zero-padded; other files in the folder are ignored.
  return name.size() == fileNameFor({}).size() && name.starts_with(kPrefix) && name.ends_with(kSuffix);
}

// "2026-12-12 15:49:25 UTC" from the file name.
std::string takenFrom(const std::string& name) {
  // After the prefix the name reads YYYYMMDD-HHMMSS-mmm: date at 0..7, a dash at 8, time at 9..14;
  // the milliseconds are left out.
  const std::string d = name.substr(kPrefix.size());
  return d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + " " + d.substr(9, 2) + ":" +
         d.substr(11, 2) + ":" + d.substr(13, 2) + " UTC";
}

}  // namespace

std::optional<ImageBackup> ImageBackups::keep(const Image& image, std::chrono::system_clock::time_point when,
                                              std::string& error) const {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    error = "cannot make the backups folder " + folder_.string() + ": " + ec.message();
    return std::nullopt;
  }
  // Two backups in the same millisecond, from this program or another, get
  // the next free name: a name is taken only while it is free.
  fs::path file;
  // Any result other than Written or Failed moves the time one millisecond on and tries that name.
  for (;; when += std::chrono::milliseconds(1)) {
    file = folder_ / fileNameFor(when);
    const NewFile written = writeNewFile(file, image, error);
    if (written == NewFile::Written) break;
    if (written == NewFile::Failed) return std::nullopt;
  }
  const std::vector<ImageBackup> all = list();
  // The list is newest first, so indexes from kBackupsKept on are the oldest; removal errors are
  // ignored through ec.
  for (std::size_t i = kBackupsKept; i < all.size(); ++i) fs::remove(all[i].file, ec);
  return ImageBackup{file, takenFrom(file.filename().string())};
}

std::vector<ImageBackup> ImageBackups::list() const {
  std::vector<ImageBackup> backups;
  std::error_code ec;
  // An error, including a missing folder, ends the scan silently, giving fewer or no backups.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (isBackupName(name) && it->is_regular_file(ec)) backups.push_back({it->path(), takenFrom(name)});
  }
  // Descending name order is newest first because of the timestamp in each name.
  std::ranges::sort(backups, [](const ImageBackup& a, const ImageBackup& b) { return a.file > b.file; });
  return backups;
}

std::optional<Image> ImageBackups::load(int number, std::string& error) const {
  const std::vector<ImageBackup> all = list();
  if (number < 1 || number > static_cast<int>(all.size())) {
    error = "there is no backup " + std::to_string(number) + " (" + std::to_string(all.size()) + " kept in " +
            folder_.string() + ")";
    return std::nullopt;
  }
  // When the read gives nothing, its error is passed on and no image is returned.
  const auto bytes = readFileOfSize(all[number - 1].file, kImageSize, error);
  if (!bytes) return std::nullopt;
  Image image;
  std::ranges::copy(*bytes, image.begin());
  return image;
}

}  // namespace orva
