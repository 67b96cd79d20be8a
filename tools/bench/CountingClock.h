#pragma once
// A clock that sleeps for real and adds up what the protocol asked for, so
// that a bench can set the time taken against the prescribed waits. It may
// sleep on the device thread while another thread reads the sum.

#include <atomic>

#include "core/device/Clock.h"

namespace orva::bench {

class CountingClock final : public Clock {
 public:
  void sleepMs(int ms) override {
    requestedMs += ms;
    real_.sleepMs(ms);
  }
  long long nowMs() const override { return real_.nowMs(); }
  std::atomic<long> requestedMs = 0;

 private:
  SteadyClock real_;
};

}  // namespace orva::bench
