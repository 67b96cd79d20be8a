#include "core/io/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>  // renameat2
#include <cstring>
#include <system_error>

namespace orva {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinks = 40;  // as the kernel's own limit on a path's links

std::string reason(int error) { return std::strerror(error); }

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; false (errno set) when the close reported an error.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// "is a folder" / "is not a regular file" for what stat found, empty for a
// regular file.
std::string kindProblem(const fs::path& path, mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return path.string() + " is a folder, not a file";
  return path.string() + " is not a regular file";
}

struct OpenedFile {
  int fd = -1;
  std::uintmax_t size = 0;
};

// Opens a regular file for reading without blocking. A path that is not a
// regular file is refused before it is opened, so that no device is woken
// and no FIFO waits for a writer; the check is repeated on the descriptor.
std::optional<OpenedFile> openRegular(const fs::path& path, std::string& error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    error = errno == ENOENT ? path.string() + " does not exist" : "cannot open " + path.string() + ": " + reason(errno);
    return std::nullopt;
  }
  if (std::string problem = kindProblem(path, st.st_mode); !problem.empty()) {
    error = problem;
    return std::nullopt;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = "cannot open " + path.string() + ": " + reason(errno);
    return std::nullopt;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = path.string() + " is not a regular file";
    return std::nullopt;
  }
  return OpenedFile{fd, static_cast<std::uintmax_t>(st.st_size)};
}

std::optional<std::vector<std::uint8_t>> readOpened(const fs::path& path, int fd, std::size_t maxBytes,
                                                    std::string& error) {
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[4096];
  while (bytes.size() < maxBytes) {
    const std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
    const ssize_t got = ::read(fd, buffer, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = "cannot read " + path.string() + ": " + reason(errno);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  return bytes;
}

// A temporary name beside the target that no other writer in this or
// another process picks at the same moment.
fs::path temporaryBeside(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  return path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" +
         std::to_string(counter++);
}

// Gives the new file the replaced one's owner and group. Nothing to do when
// they are ours already; one we may not give (a group we are not in) keeps
// ours only for a file we own.
bool keepOwner(int fd, const struct stat& replaced) {
  if (replaced.st_uid == ::geteuid() && replaced.st_gid == ::getegid()) return true;
  if (::fchown(fd, replaced.st_uid, replaced.st_gid) == 0) return true;
  return replaced.st_uid == ::geteuid();
}

fs::path folderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Makes the rename itself durable; a folder that cannot be synced costs
// durability only, never the file.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(done));
  }
  return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> readWholeFile(const fs::path& path, std::string& error,
                                                       std::size_t maxBytes) {
  const auto file = openRegular(path, error);
  if (!file) return std::nullopt;
  Descriptor fd(file->fd);
  return readOpened(path, fd.get(), maxBytes, error);
}

std::optional<std::vector<std::uint8_t>> readFileOfSize(const fs::path& path, std::size_t size, std::string& error) {
  const auto file = openRegular(path, error);
  if (!file) return std::nullopt;
  Descriptor fd(file->fd);
  if (file->size != size) {
    error = path.string() + " is " + std::to_string(file->size) + " bytes long, not " + std::to_string(size);
    return std::nullopt;
  }
  auto bytes = readOpened(path, fd.get(), size + 1, error);
  if (bytes && bytes->size() != size) {
    error = path.string() + " changed while it was read";
    return std::nullopt;
  }
  return bytes;
}

bool isWritableTarget(const fs::path& path, std::string& error) {
  const fs::path target = finalTargetOf(path);
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;  // a new file
    // A loop of links, above all: it would be replaced by a regular file.
    error = path.string() + ": " + reason(errno) + ": it is left alone";
    return false;
  }
  if (std::string problem = kindProblem(path, st.st_mode); !problem.empty()) {
    error = problem + ": it is left alone";
    return false;
  }
  return true;
}

bool canWriteFile(const fs::path& path, std::string& error) {
  if (!isWritableTarget(path, error)) return false;
  const fs::path target = finalTargetOf(path);
  const fs::path folder = folderOf(target);
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    error = "cannot write " + path.string() + ": the folder " + folder.string() + " does not exist";
    return false;
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    error = "cannot write " + path.string() + ": the folder " + folder.string() + " is not writable";
    return false;
  }
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
    error = "cannot write " + path.string() + ": " + reason(errno);
    return false;
  }
  return true;
}

namespace {

// Writes `bytes` to a new temporary file beside `target`, flushed to disk,
// with the mode and owner of `replaced` when given; its path, or nothing
// with `error` set.
std::optional<fs::path> writeTemporary(const fs::path& path, const fs::path& target,
                                       std::span<const std::uint8_t> bytes, const struct stat* replaced,
                                       std::string& error) {
  const fs::path tmp = temporaryBeside(target);
  const mode_t mode = replaced ? replaced->st_mode & 07777 : 0666;
  Descriptor fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
  if (fd.get() < 0) {
    error = "cannot write " + path.string() + ": " + reason(errno);
    return std::nullopt;
  }
  // The umask may have taken bits off the replaced file's mode, and a file
  // of another user (replaced by root) would become root's: both are kept.
  const bool written = (!replaced || (keepOwner(fd.get(), *replaced) && ::fchmod(fd.get(), mode) == 0)) &&
                       writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  const int writeError = errno;
  if (!fd.close() || !written) {
    error = "cannot write " + path.string() + ": " + reason(written ? errno : writeError);
    ::unlink(tmp.c_str());
    return std::nullopt;
  }
  return tmp;
}

}  // namespace

bool writeFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
  if (!isWritableTarget(path, error)) return false;
  const fs::path target = finalTargetOf(path);
  struct stat st {};
  const bool replacing = ::stat(target.c_str(), &st) == 0;
  const auto tmp = writeTemporary(path, target, bytes, replacing ? &st : nullptr, error);
  if (!tmp) return false;
  if (::rename(tmp->c_str(), target.c_str()) != 0) {
    error = "cannot replace " + path.string() + ": " + reason(errno);
    ::unlink(tmp->c_str());
    return false;
  }
  syncFolder(folderOf(target));
  return true;
}

NewFile writeNewFile(const fs::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
  const auto tmp = writeTemporary(path, path, bytes, nullptr, error);
  if (!tmp) return NewFile::Failed;
  // The rename (or, where a file system cannot rename without replacing, a
  // hard link) takes the name only while it is free, for whoever comes first.
  int done = ::renameat2(AT_FDCWD, tmp->c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
  int doneError = errno;
  if (done != 0) {
    if (doneError == EINVAL) {
      done = ::link(tmp->c_str(), path.c_str());
      doneError = errno;
    }
    ::unlink(tmp->c_str());
  }
  if (done != 0) {
    if (doneError == EEXIST) return NewFile::Taken;
    error = "cannot write " + path.string() + ": " + reason(doneError);
    return NewFile::Failed;
  }
  syncFolder(folderOf(path));
  return NewFile::Written;
}

fs::path finalTargetOf(fs::path path) {
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) return path;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

bool sameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec) && !ec) return true;
  const fs::path ca = fs::weakly_canonical(finalTargetOf(a), ec);
  if (ec) return false;
  const fs::path cb = fs::weakly_canonical(finalTargetOf(b), ec);
  return !ec && ca == cb;
}

}  // namespace orva
