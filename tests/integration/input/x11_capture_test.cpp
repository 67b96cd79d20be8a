// The X11 backend on a private Xvfb: keys and buttons that xdotool sends
// reach the sink as the key table's VKs and the macro's buttons, down then
// up, while another window has the focus and still gets them; nothing is
// delivered after stop(); an idle capture costs no CPU.
#include <gtest/gtest.h>

// Before Xlib, whose macros (None) clash with the program's names.
#include "platform/input/InputCaptureFactory.h"
#include "platform/input/X11Capture.h"
#include "support/TempFolder.h"
#include "support/XvfbServer.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace orva {
namespace {

using Clock = std::chrono::steady_clock;

// An Xvfb of the test's own on a display number it picks itself, and a
// window there that has the focus.
class XvfbTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = std::make_unique<test::XvfbServer>(); }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    if (!test::XvfbServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
    display_ = server_->display();
    ASSERT_FALSE(display_.empty()) << "Xvfb did not start: " << server_->why();
    other_ = XOpenDisplay(display_.c_str());
    ASSERT_NE(other_, nullptr) << "cannot open " << display_;
    window_ = XCreateSimpleWindow(other_, DefaultRootWindow(other_), 10, 10, 100, 100, 0, 0, 0);
    XSelectInput(other_, window_, KeyPressMask | KeyReleaseMask | ExposureMask);
    XMapWindow(other_, window_);
    XSync(other_, False);
    XSetInputFocus(other_, window_, RevertToParent, CurrentTime);
    XSync(other_, False);
    while (XPending(other_) > 0) {
      XEvent e;
      XNextEvent(other_, &e);
    }
  }

  void TearDown() override {
    if (other_ != nullptr) XCloseDisplay(other_);
  }

  // Dispatches what arrives until `count` changes came or `ms` passed.
  void collect(X11Capture& capture, std::size_t count, int ms = 5000) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (seen.size() < count && Clock::now() < end) {
      const auto fds = capture.descriptors();
      if (fds.empty()) return;
      pollfd p{fds[0], POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (::poll(&p, 1, static_cast<int>(std::max<long long>(left, 0))) == 1) capture.dispatch();
    }
  }

  InputSink sink() {
    return {[this](int vk, bool down) {
              seen.push_back("key " + std::to_string(vk) + (down ? " down" : " up"));
              firstArrival = std::min(firstArrival, Clock::now());
            },
            [this](MouseButton b, bool down) {
              seen.push_back("button " + std::to_string(static_cast<int>(b)) + (down ? " down" : " up"));
              firstArrival = std::min(firstArrival, Clock::now());
            }};
  }

  // The key presses the focused window got since the last call.
  int keyPressesAtTheWindow() {
    XSync(other_, False);
    int presses = 0;
    while (XPending(other_) > 0) {
      XEvent e;
      XNextEvent(other_, &e);
      if (e.type == KeyPress) ++presses;
    }
    return presses;
  }

  static inline std::unique_ptr<test::XvfbServer> server_;
  std::string display_;
  Display* other_ = nullptr;
  Window window_ = 0;
  std::vector<std::string> seen;
  Clock::time_point firstArrival = Clock::time_point::max();
};

// The changes with a release that follows the same release dropped: xdotool
// sends some twice, and the recorder takes the second as nothing.
std::vector<std::string> withoutRepeatedReleases(const std::vector<std::string>& changes) {
  std::vector<std::string> kept;
  for (const std::string& c : changes) {
    if (kept.empty() || c != kept.back() || !c.ends_with(" up")) kept.push_back(c);
  }
  return kept;
}

struct Case {
  std::vector<std::string> xdotool;
  std::vector<std::string> expected;
};

TEST_F(XvfbTest, KeysAndButtonsArriveAsVksAndButtons) {
  const Case cases[] = {
      {{"key", "a"}, {"key 65 down", "key 65 up"}},
      // xdotool lets go of the modifier first (and may repeat that release).
      {{"key", "shift+F5"}, {"key 16 down", "key 116 down", "key 16 up", "key 116 up"}},
      {{"keydown", "a", "keydown", "Right", "keyup", "a", "keyup", "Right"},
       {"key 65 down", "key 39 down", "key 65 up", "key 39 up"}},
      {{"click", "3"}, {"button 2 down", "button 2 up"}},
      {{"click", "2"}, {"button 4 down", "button 4 up"}},
      {{"click", "8"}, {"button 16 down", "button 16 up"}},
      {{"click", "9"}, {"button 8 down", "button 8 up"}},
      // The wheel is no button of a macro: only the click after it comes.
      {{"click", "4", "click", "1"}, {"button 1 down", "button 1 up"}},
  };
  X11Capture capture(display_.c_str());
  ASSERT_EQ(capture.why(), "");
  ASSERT_TRUE(capture.start(sink()));
  for (const Case& c : cases) {
    seen.clear();
    firstArrival = Clock::time_point::max();
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), c.xdotool.begin(), c.xdotool.end());
    const auto sent = Clock::now();
    ASSERT_EQ(server_->run(command), 0) << c.xdotool[0];
    collect(capture, c.expected.size());
    collect(capture, SIZE_MAX, 100);  // and whatever more comes
    EXPECT_EQ(withoutRepeatedReleases(seen), c.expected) << c.xdotool[0] << " " << c.xdotool[1];
    if (!seen.empty()) {
      std::cout << "xdotool " << c.xdotool[0] << " " << c.xdotool[1] << ": first change after "
                << std::chrono::duration_cast<std::chrono::microseconds>(firstArrival - sent).count()
                << " us (xdotool's start included)\n";
    }
  }
}

TEST_F(XvfbTest, TheFocusedWindowStillGetsTheKeys) {
  X11Capture capture(display_.c_str());
  ASSERT_TRUE(capture.start(sink()));
  ASSERT_EQ(server_->run({"xdotool", "key", "b"}), 0);
  collect(capture, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"key 66 down", "key 66 up"}));
  EXPECT_EQ(keyPressesAtTheWindow(), 1);
}

TEST_F(XvfbTest, NothingArrivesAfterStop) {
  X11Capture capture(display_.c_str());
  ASSERT_TRUE(capture.start(sink()));
  ASSERT_EQ(server_->run({"xdotool", "key", "c"}), 0);
  capture.stop();  // before what came was dispatched
  EXPECT_TRUE(capture.descriptors().empty());
  ASSERT_EQ(server_->run({"xdotool", "key", "d", "click", "1"}), 0);
  XSync(other_, False);
  capture.dispatch();
  EXPECT_TRUE(seen.empty());

  // A new start delivers only what comes after it.
  ASSERT_TRUE(capture.start(sink()));
  ASSERT_EQ(server_->run({"xdotool", "key", "e"}), 0);
  collect(capture, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"key 69 down", "key 69 up"}));
}

// Event driven: with no input the process sleeps in poll().
TEST_F(XvfbTest, AnIdleCaptureCostsNoCpu) {
  X11Capture capture(display_.c_str());
  ASSERT_TRUE(capture.start(sink()));
  rusage before{};
  ::getrusage(RUSAGE_SELF, &before);
  collect(capture, 1, 10000);
  rusage after{};
  ::getrusage(RUSAGE_SELF, &after);
  const auto micros = [](const timeval& t) { return t.tv_sec * 1000000L + t.tv_usec; };
  const long cpu = micros(after.ru_utime) - micros(before.ru_utime) + micros(after.ru_stime) - micros(before.ru_stime);
  std::cout << "CPU time while capturing 10 s without input: " << cpu << " us\n";
  EXPECT_TRUE(seen.empty());
  EXPECT_LT(cpu, 50000);
}

// With a display the choice is X11, even where no event device can be read.
TEST_F(XvfbTest, TheChoiceOnADisplayIsX11) {
  test::TempFolder noDevices;
  const auto capture = makeInputCapture(display_.c_str(), noDevices.path().string());
  EXPECT_EQ(capture->name(), "X11 XInput2");
  EXPECT_EQ(capture->why(), "");
}

// A server that goes away ends the capture, not the program.
TEST(X11Capture, ALostServerEndsTheCaptureOnly) {
  if (!test::XvfbServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
  auto server = std::make_unique<test::XvfbServer>();
  ASSERT_FALSE(server->display().empty()) << "Xvfb did not start: " << server->why();
  X11Capture capture(server->display().c_str());
  ASSERT_TRUE(capture.start({}));
  server.reset();
  pollfd p{capture.descriptors().at(0), POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 5000), 1);
  capture.dispatch();
  EXPECT_TRUE(capture.descriptors().empty());
  EXPECT_NE(capture.why().find("X server"), std::string::npos) << capture.why();
  EXPECT_FALSE(capture.start({}));
  capture.stop();
}

TEST(X11Capture, WithoutADisplayItSaysSo) {
  X11Capture capture("/nonexistent:0");
  EXPECT_NE(capture.why(), "");
  EXPECT_FALSE(capture.start({}));
  EXPECT_TRUE(capture.descriptors().empty());
}

}  // namespace
}  // namespace orva
