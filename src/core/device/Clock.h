#pragma once
// The protocol's waits go through a clock so that tests can record them
// without waiting; work paced by the mouse (the key test) reads the time
// from it too, so that a test's time is the sum of its waits.

#include <chrono>
#include <thread>

namespace orva {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual void sleepMs(int milliseconds) = 0;
  // Milliseconds from a fixed point of this clock's choosing.
  virtual long long nowMs() const = 0;
};

class SteadyClock final : public Clock {
 public:
  void sleepMs(int milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
  long long nowMs() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace orva
