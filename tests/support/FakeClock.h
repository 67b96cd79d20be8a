#pragma once
// A clock that records every sleep and returns at once; its time is the sum
// of the sleeps.

#include <numeric>
#include <vector>

#include "core/device/Clock.h"

namespace orva::test {

class FakeClock final : public Clock {
 public:
  void sleepMs(int milliseconds) override {
    sleeps.push_back(milliseconds);
    elapsed_ += milliseconds;
  }
  long long nowMs() const override { return elapsed_; }
  int total() const { return std::accumulate(sleeps.begin(), sleeps.end(), 0); }
  std::vector<int> sleeps;

 private:
  long long elapsed_ = 0;
};

}  // namespace orva::test
