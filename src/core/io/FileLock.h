#pragma once
// Advisory locks that keep two programs from changing one file at once: a
// read-modify-write of a file the programs keep (the macro library, the
// virtual mouse's memory, a profile, the pointer settings) holds the lock
// of that file from its read to its rename, so that nothing is written from
// a copy older than the file. A real mouse is claimed by a lock on its
// device node, so that two programs never interleave their command
// sequences.
//
// The lock of a file is a hidden "<name>.lock" beside the file it guards:
// the file itself is replaced by every atomic write, and a lock on a
// replaced file guards nothing. The lock file stays (removing it would let
// a waiter and a newcomer each hold a different one).
//
// Within one thread a lock taken again while it is held is shared (and a
// lock is released on the thread that took it), so that a command may hold
// a file for its whole run while the operations it calls take the same lock
// for each change.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace orva {

struct LockWait {
  // Told once, with what is waited for, when the lock is not free after
  // `noteAfter`.
  std::function<void(const std::string&)> note;
  std::chrono::milliseconds noteAfter{1000};
  // Not free after this long: given up, with the reason.
  std::chrono::milliseconds giveUpAfter{10000};
  // Asked while waiting: true gives up at once.
  std::function<bool()> stop;
};

class FileLock {
 public:
  // The lock that guards changes of `file` (its links followed), waited
  // for as `wait` says; nothing with `error` set when it could not be made
  // or was not free in time.
  static std::optional<FileLock> forChangesOf(const std::filesystem::path& file, std::string& error,
                                              const LockWait& wait = {});
  // A lock on `node` itself, a device node that is never replaced; `what`
  // names it in messages ("the mouse").
  static std::optional<FileLock> onNode(const std::filesystem::path& node, const std::string& what,
                                        std::string& error, const LockWait& wait = {});

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  static std::optional<FileLock> take(int fd, const std::string& what, std::string& error, const LockWait& wait);
  void release();

  int fd_ = -1;  // the descriptor that holds the lock; -1 once moved from
};

// The hidden lock file that guards `file`.
std::filesystem::path lockFileOf(const std::filesystem::path& file);

}  // namespace orva
