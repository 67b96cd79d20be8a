// The locks that keep two programs from changing one file at once: a second
// taker waits, says so when the wait is long, and gives up with the reason;
// within one thread a lock is shared.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/io/FileLock.h"
#include "support/TempFolder.h"

namespace orva::test {
namespace {

using namespace std::chrono_literals;

// Holds the lock of `file` on a thread of its own (as another program
// would, flock knowing no difference) until released.
class OtherHolder {
 public:
  explicit OtherHolder(std::filesystem::path file)
      : thread_([this, file = std::move(file)] {
          std::string error;
          auto lock = FileLock::forChangesOf(file, error);
          held_ = lock.has_value();
          taken_.test_and_set();
          taken_.notify_all();
          release_.wait(false);
        }) {
    taken_.wait(false);
  }
  ~OtherHolder() { release(); }
  void release() {
    release_.test_and_set();
    release_.notify_all();
  }
  bool held() const { return held_; }

 private:
  std::atomic_flag taken_;
  std::atomic_flag release_;
  std::atomic<bool> held_{false};
  std::jthread thread_;
};

TEST(FileLock, ASecondTakerWaitsSaysSoAndGivesUpWithTheReason) {
  TempFolder dir;
  const auto file = dir / "Macro.bin";
  OtherHolder other(file);
  ASSERT_TRUE(other.held());

  std::string noted;
  LockWait wait;
  wait.note = [&](const std::string& what) { noted = what; };
  wait.noteAfter = 50ms;
  wait.giveUpAfter = 200ms;
  std::string error;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(FileLock::forChangesOf(file, error, wait));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
  EXPECT_NE(noted.find("waiting for another program that is using " + file.string()), std::string::npos) << noted;
  EXPECT_NE(error.find("another program is using " + file.string()), std::string::npos) << error;

  // Let go by the other, it is taken.
  wait.giveUpAfter = 5s;
  std::jthread letGo([&] {
    std::this_thread::sleep_for(100ms);
    other.release();
  });
  EXPECT_TRUE(FileLock::forChangesOf(file, error, wait)) << error;
}

TEST(FileLock, AStopEndsTheWaitAndAFreeLockIsNotWaitedFor) {
  TempFolder dir;
  const auto file = dir / "pointer.ini";
  std::string error;
  LockWait wait;
  wait.giveUpAfter = 0ms;
  {
    OtherHolder other(file);
    wait.giveUpAfter = 10s;
    wait.stop = [] { return true; };
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(FileLock::forChangesOf(file, error, wait));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_NE(error.find("stopped"), std::string::npos) << error;
  }
  wait.stop = nullptr;
  wait.giveUpAfter = 0ms;
  EXPECT_TRUE(FileLock::forChangesOf(file, error, wait)) << error;
}

TEST(FileLock, WithinOneThreadTheLockIsSharedUntilTheLastHolderLetsGo) {
  TempFolder dir;
  const auto file = dir / "profile.bin";
  std::string error;
  LockWait quick;
  quick.giveUpAfter = 0ms;
  auto outer = FileLock::forChangesOf(file, error, quick);
  ASSERT_TRUE(outer) << error;
  std::optional<FileLock> inner = FileLock::forChangesOf(file, error, quick);
  ASSERT_TRUE(inner) << error;  // a command holding the file, and the change it makes
  inner.reset();
  // Still held against others after the inner one let go.
  std::jthread([&] {
    std::string otherError;
    EXPECT_FALSE(FileLock::forChangesOf(file, otherError, quick));
  }).join();
  outer.reset();
  std::jthread([&] {
    std::string otherError;
    EXPECT_TRUE(FileLock::forChangesOf(file, otherError, quick)) << otherError;
  }).join();
}

TEST(FileLock, TheLockBesideALinkedFileGuardsItsTarget) {
  TempFolder dir;
  dir.write("real.bin", {1});
  std::filesystem::create_symlink(dir / "real.bin", dir / "link.bin");
  EXPECT_EQ(lockFileOf(dir / "link.bin"), dir / ".real.bin.lock");
  std::string error;
  auto lock = FileLock::forChangesOf(dir / "link.bin", error);
  ASSERT_TRUE(lock) << error;
  LockWait quick;
  quick.giveUpAfter = 0ms;
  std::jthread([&] {
    std::string otherError;
    EXPECT_FALSE(FileLock::forChangesOf(dir / "real.bin", otherError, quick));
  }).join();
}

// A real mouse is claimed by a lock on its device node itself: nothing is
// made beside it, and a second claim names what is taken.
TEST(FileLock, AClaimOfANodeLocksTheNodeItself) {
  TempFolder dir;
  dir.write("hidraw", {});
  std::string error;
  auto claim = FileLock::onNode(dir / "hidraw", "the mouse", error);
  ASSERT_TRUE(claim) << error;
  LockWait quick;
  quick.giveUpAfter = 0ms;
  std::jthread([&] {
    std::string otherError;
    EXPECT_FALSE(FileLock::onNode(dir / "hidraw", "the mouse", otherError, quick));
    EXPECT_NE(otherError.find("another program is using the mouse"), std::string::npos) << otherError;
  }).join();
  EXPECT_FALSE(std::filesystem::exists(dir / ".hidraw.lock"));
  EXPECT_FALSE(FileLock::onNode(dir / "missing", "the mouse", error));
  EXPECT_NE(error.find("cannot claim the mouse"), std::string::npos) << error;
}

}  // namespace
}  // namespace orva::test
