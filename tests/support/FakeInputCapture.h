#pragma once
// An input capture for tests. The test keeps a CaptureFeed and pushes key
// and button changes into it; while a capture made on the feed runs, a push
// makes a pipe readable, so a socket notifier on descriptors() really
// fires, and dispatch() delivers what was pushed, in order. Like a real
// backend, a capture that is not running takes nothing in. The program may
// make a new capture for every recording: all of them share the feed.

#include <fcntl.h>
#include <unistd.h>

#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/InputCapture.h"

namespace orva::test {

class CaptureFeed {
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

  CaptureFeed() {
    if (::pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) pipe_[0] = pipe_[1] = -1;
  }
  ~CaptureFeed() {
    ::close(pipe_[0]);
    ::close(pipe_[1]);
  }
  CaptureFeed(const CaptureFeed&) = delete;
  CaptureFeed& operator=(const CaptureFeed&) = delete;

  void push(Event event) {
    if (!capturing_) return;
    pending_.push_back(event);
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(pipe_[1], &byte, 1);
  }
  void key(int vk, bool down) { push(Key{vk, down}); }
  void button(MouseButton which, bool down) { push(Button{which, down}); }
  // A press and release of the key `vk`.
  void type(int vk) {
    key(vk, true);
    key(vk, false);
  }

  // The source goes away as an unplugged device or a lost server does: the
  // descriptor stays readable (end of file) and leaves descriptors() at the
  // next dispatch().
  void breakDown() {
    ::close(pipe_[1]);
    pipe_[1] = -1;
  }

  bool capturing() const { return capturing_; }
  // Pushed and not yet delivered.
  bool undelivered() const { return !pending_.empty(); }

  std::string refusal;  // non-empty: start() fails with it as why()
  int starts = 0;
  int dispatches = 0;

 private:
  friend class FakeInputCapture;

  int pipe_[2] = {-1, -1};
  bool capturing_ = false;
  bool broken_ = false;
  std::deque<Event> pending_;
};

class FakeInputCapture final : public InputCapture {
 public:
  explicit FakeInputCapture(std::shared_ptr<CaptureFeed> feed) : feed_(std::move(feed)) {}
  ~FakeInputCapture() override { stop(); }

  bool start(InputSink sink) override {
    if (!feed_->refusal.empty()) return false;
    sink_ = std::move(sink);
    feed_->capturing_ = true;
    ++feed_->starts;
    started_ = true;
    return true;
  }
  // What was pushed and not yet dispatched is dropped, as a backend drops
  // what came before a stop.
  void stop() override {
    if (!started_) return;
    started_ = false;
    feed_->capturing_ = false;
    feed_->pending_.clear();
  }
  std::vector<int> descriptors() const override {
    if (!started_ || feed_->broken_) return {};
    return {feed_->pipe_[0]};
  }
  void dispatch() override {
    ++feed_->dispatches;
    char bytes[64];
    ssize_t got = 0;
    while ((got = ::read(feed_->pipe_[0], bytes, sizeof bytes)) > 0) {
    }
    if (got == 0) feed_->broken_ = true;
    while (started_ && !feed_->pending_.empty()) {
      const CaptureFeed::Event event = feed_->pending_.front();
      feed_->pending_.pop_front();
      if (const auto* key = std::get_if<CaptureFeed::Key>(&event)) {
        sink_.key(key->vk, key->down);
      } else {
        const auto& b = std::get<CaptureFeed::Button>(event);
        sink_.button(b.button, b.down);
      }
    }
  }
  std::string why() const override { return feed_->refusal; }
  std::string name() const override { return "fake"; }

 private:
  std::shared_ptr<CaptureFeed> feed_;
  bool started_ = false;
  InputSink sink_;
};

// What the window and its pages take: a new capture on `feed` each time.
inline InputCaptureFactory fakeCaptures(std::shared_ptr<CaptureFeed> feed) {
  return [feed] { return std::make_unique<FakeInputCapture>(feed); };
}

}  // namespace orva::test
