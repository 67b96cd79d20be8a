/*
 * Takes advisory flock locks on a hidden lock file beside a file, or on a device node, and shares
 * them within a thread. forChangesOf and onNode only open a descriptor. take then looks the file's
 * device and inode up in a thread-local map, so that a second take of a lock this thread already
 * holds adds to a count and hands back the same descriptor instead of waiting on itself. Otherwise
 * take polls a non-blocking flock every 25 ms until it gets the lock, is stopped or runs out of
 * time. release counts a share down and closes the descriptor, which drops the lock, only when the
 * last share goes.
 */
#include "core/io/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <thread>
#include <utility>

#include "core/io/FileIo.h"

namespace orva {

namespace {

namespace fs = std::filesystem;

using LockKey = std::pair<dev_t, ino_t>;

// One lock this thread holds: the descriptor that every FileLock sharing it carries, and how many
// of those are alive.
struct Held {
  int fd;
  int count;
};

// The locks this thread holds, by the lock file they are on.
thread_local std::map<LockKey, Held> heldByThisThread;

// How often a lock another program holds is tried again: seldom enough to
// cost nothing, often enough that nobody notices the wait.
constexpr std::chrono::milliseconds kRetry{25};

// Keyed by device and inode rather than by path, so two different paths to the same lock file find
// the same entry.
std::optional<LockKey> keyOf(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::nullopt;
  return LockKey{st.st_dev, st.st_ino};
}

}  // namespace

// Example: for a link notes.txt whose target is /data/a.bin, the lock is /data/.a.bin.lock, so
// writers through the link and writers through the target share one lock.
fs::path lockFileOf(const fs::path& file) {
  const fs::path target = finalTargetOf(file);
  return target.parent_path() / ("." + target.filename().string() + ".lock");
}

std::optional<FileLock> FileLock::forChangesOf(const fs::path& file, std::string& error, const LockWait& wait) {
  const fs::path lock = lockFileOf(file);
  // Never through a link: a link planted in the lock's place would make us
  // create or lock a file elsewhere.
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    error = "cannot lock " + file.string() + " against other programs (" + lock.string() + ": " + std::strerror(errno) +
            ")";
    return std::nullopt;
  }
  return take(fd, file.string(), error, wait);
}

std::optional<FileLock> FileLock::onNode(const fs::path& node, const std::string& what, std::string& error,
                                         const LockWait& wait) {
  // O_NONBLOCK keeps the open from hanging on a device that waits, and read-only access is enough
  // for flock.
  const int fd = ::open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = "cannot claim " + what + " (" + node.string() + ": " + std::strerror(errno) + ")";
    return std::nullopt;
  }
  return take(fd, what, error, wait);
}

std::optional<FileLock> FileLock::take(int fd, const std::string& what, std::string& error, const LockWait& wait) {
  const auto key = keyOf(fd);
  if (!key) {
    error = "cannot lock " + what + ": " + std::strerror(errno);
    ::close(fd);
    return std::nullopt;
  }
  // Already held on this thread: the fresh descriptor is closed rather than locked, because a
  // flock on a second descriptor of the same file would wait on this thread's own lock until
  // giveUpAfter.
  if (const auto it = heldByThisThread.find(*key); it != heldByThisThread.end()) {
    ::close(fd);
    ++it->second.count;
    return FileLock(it->second.fd);
  }
  const auto start = std::chrono::steady_clock::now();
  bool noted = false;
  // LOCK_NB lets the loop check stop and both time limits between tries instead of blocking inside
  // flock.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      error = "cannot lock " + what + ": " + std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    // In milliseconds, as the limits are: a limit of milliseconds::max()
    // (no limit) must not overflow in a finer unit.
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    if (wait.stop && wait.stop()) {
      error = "stopped while another program was using " + what;
      ::close(fd);
      return std::nullopt;
    }
    // Example: with giveUpAfter at 10000 ms and 10025 ms waited, the message says "(waited 10 s)";
    // a wait under one second leaves the note out.
    if (waited >= wait.giveUpAfter) {
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(waited).count();
      error = "another program is using " + what +
              (seconds > 0 ? " (waited " + std::to_string(seconds) + " s)" : std::string()) +
              "; try again when it is done";
      ::close(fd);
      return std::nullopt;
    }
    if (!noted && waited >= wait.noteAfter && wait.note) {
      wait.note("waiting for another program that is using " + what + "...");
      noted = true;
    }
    std::this_thread::sleep_for(kRetry);
  }
  // First holder on this thread: the count starts at 1, and the descriptor stays open in the map
  // until the last release closes it.
  heldByThisThread[*key] = Held{fd, 1};
  return FileLock(fd);
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

// Releasing first gives up this object's own share, which may close its descriptor and unlock,
// before it takes over the other's.
FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::~FileLock() { release(); }

// The entry is found by descriptor, not by key; a moved-from lock has fd_ -1 and so does not count
// down the share it handed over.
void FileLock::release() {
  if (fd_ < 0) return;
  const int fd = std::exchange(fd_, -1);
  for (auto it = heldByThisThread.begin(); it != heldByThisThread.end(); ++it) {
    if (it->second.fd != fd) continue;
    if (--it->second.count == 0) {
      ::close(fd);  // drops the lock
      heldByThisThread.erase(it);
    }
    return;
  }
}

}  // namespace orva
