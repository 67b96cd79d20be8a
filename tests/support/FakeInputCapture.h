#pragma once
// An input capture for tests: push() queues a key or button change and
// makes a pipe readable, so a socket notifier on descriptors() really
// fires; dispatch() then delivers what was pushed, in order.

#include <fcntl.h>
#include <unistd.h>

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/InputCapture.h"

namespace orva::test {

class FakeInputCapture final : public InputCapture {
 public:
  struct Key {
    int vk;
    bool down;
  };
  struct Button {
    MouseButton button;
    bool down;
  };
  using Event = std::variant<Key, Button>;

  // `refusal` non-empty: start() fails with it as why().
  explicit FakeInputCapture(std::string refusal = {}) : refusal_(std::move(refusal)) {
    if (::pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) pipe_[0] = pipe_[1] = -1;
  }
  ~FakeInputCapture() override {
    ::close(pipe_[0]);
    ::close(pipe_[1]);
  }
  FakeInputCapture(const FakeInputCapture&) = delete;
  FakeInputCapture& operator=(const FakeInputCapture&) = delete;

  void push(Event event) {
    pending_.push_back(event);
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(pipe_[1], &byte, 1);
  }

  // The source goes away as an unplugged device or a lost server does: the
  // descriptor stays readable (end of file) and leaves descriptors() at the
  // next dispatch().
  void breakDown() {
    ::close(pipe_[1]);
    pipe_[1] = -1;
  }

  bool start(InputSink sink) override {
    if (!refusal_.empty()) return false;
    sink_ = std::move(sink);
    capturing_ = true;
    return true;
  }
  // What was pushed and not yet dispatched is dropped, as a backend drops
  // what came before a stop.
  void stop() override {
    capturing_ = false;
    pending_.clear();
  }
  std::vector<int> descriptors() const override {
    if (!capturing_ || broken_) return {};
    return {pipe_[0]};
  }
  void dispatch() override {
    ++dispatches;
    char bytes[64];
    ssize_t got = 0;
    while ((got = ::read(pipe_[0], bytes, sizeof bytes)) > 0) {
    }
    if (got == 0) broken_ = true;
    while (capturing_ && !pending_.empty()) {
      const Event event = pending_.front();
      pending_.pop_front();
      if (const auto* key = std::get_if<Key>(&event)) {
        sink_.key(key->vk, key->down);
      } else {
        const auto& b = std::get<Button>(event);
        sink_.button(b.button, b.down);
      }
    }
  }
  std::string why() const override { return refusal_; }
  std::string name() const override { return "fake"; }

  int dispatches = 0;

 private:
  std::string refusal_;
  int pipe_[2] = {-1, -1};
  bool capturing_ = false;
  bool broken_ = false;
  InputSink sink_;
  std::deque<Event> pending_;
};

}  // namespace orva::test
