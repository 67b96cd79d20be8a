#pragma once
// An input capture for tests: events queued by the test are delivered when
// the event loop finds its descriptor (an eventfd) readable, as a real
// backend delivers what the kernel has read. The test keeps a Feed to queue
// events and to see whether the capture runs.

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/InputCapture.h"

namespace orva::test {

struct CaptureFeed {
  struct Key {
    int vk;
    bool down;
  };
  struct Button {
    MouseButton button;
    bool down;
  };

  void key(int vk, bool down) { push(Key{vk, down}); }
  void button(MouseButton which, bool down) { push(Button{which, down}); }
  // A press and release of the key `vk`.
  void type(int vk) {
    key(vk, true);
    key(vk, false);
  }

  void push(std::variant<Key, Button> event) {
    queue.push_back(event);
    if (fd >= 0) {
      const std::uint64_t one = 1;
      [[maybe_unused]] const auto written = ::write(fd, &one, sizeof one);
    }
  }

  std::deque<std::variant<Key, Button>> queue;
  int fd = -1;          // while capturing
  int starts = 0;
  std::string why;      // non-empty: the capture cannot start
};

class QueuedCapture final : public InputCapture {
 public:
  explicit QueuedCapture(std::shared_ptr<CaptureFeed> feed) : feed_(std::move(feed)) {}
  ~QueuedCapture() override { stop(); }

  bool start(InputSink sink) override {
    if (!feed_->why.empty()) return false;
    sink_ = std::move(sink);
    feed_->fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    ++feed_->starts;
    if (feed_->fd < 0) return false;
    // Events queued before the start wait for the first dispatch.
    const std::uint64_t pending = feed_->queue.size();
    if (pending > 0) {
      [[maybe_unused]] const auto written = ::write(feed_->fd, &pending, sizeof pending);
    }
    return true;
  }
  void stop() override {
    if (feed_->fd >= 0) ::close(feed_->fd);
    feed_->fd = -1;
  }
  std::vector<int> descriptors() const override { return {feed_->fd}; }
  void dispatch() override {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(feed_->fd, &count, sizeof count);
    while (!feed_->queue.empty() && feed_->fd >= 0) {
      const auto event = feed_->queue.front();
      feed_->queue.pop_front();
      if (const auto* key = std::get_if<CaptureFeed::Key>(&event)) {
        sink_.key(key->vk, key->down);
      } else {
        const auto& button = std::get<CaptureFeed::Button>(event);
        sink_.button(button.button, button.down);
      }
    }
  }
  std::string why() const override { return feed_->why; }
  std::string name() const override { return "queued"; }

 private:
  std::shared_ptr<CaptureFeed> feed_;
  InputSink sink_;
};

inline InputCaptureFactory queuedCaptures(std::shared_ptr<CaptureFeed> feed) {
  return [feed] { return std::make_unique<QueuedCapture>(feed); };
}

}  // namespace orva::test
