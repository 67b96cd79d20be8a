// The input capture on the event loop: what the capture reads reaches the
// signals through the socket notifiers, in order, only while capturing;
// and the whole chain the recorder uses, X server to signal, on an Xvfb.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "gui/input/CaptureNotifier.h"
#include "platform/input/X11Capture.h"
#include "support/FakeInputCapture.h"
// Last: Xlib's macros clash with names above.
#include "support/XvfbServer.h"

namespace orva::gui {
namespace {

using test::CaptureFeed;
using test::FakeInputCapture;

// The notifier on a fake capture, with every signal written down as text.
struct Rig {
  explicit Rig(std::string refusal = {}) : feed(std::make_shared<CaptureFeed>()) {
    feed->refusal = std::move(refusal);
    setUp(std::make_unique<FakeInputCapture>(feed));
  }
  explicit Rig(std::unique_ptr<InputCapture> owned) { setUp(std::move(owned)); }
  void setUp(std::unique_ptr<InputCapture> owned) {
    notifier = std::make_unique<CaptureNotifier>(std::move(owned));
    QObject::connect(notifier.get(), &CaptureNotifier::key, [this](int vk, bool down) {
      seen.push_back("key " + std::to_string(vk) + (down ? " down" : " up"));
    });
    QObject::connect(notifier.get(), &CaptureNotifier::button, [this](MouseButton b, bool down) {
      seen.push_back("button " + std::to_string(static_cast<int>(b)) + (down ? " down" : " up"));
    });
  }
  // Runs the event loop until `count` signals came, or a second passed.
  bool waitFor(std::size_t count) {
    return QTest::qWaitFor([&] { return seen.size() >= count; }, 1000);
  }
  std::shared_ptr<CaptureFeed> feed;  // null on a real capture
  std::unique_ptr<CaptureNotifier> notifier;
  std::vector<std::string> seen;
};

TEST(CaptureNotifier, DeliversThroughTheEventLoopInOrder) {
  Rig rig;
  ASSERT_TRUE(rig.notifier->start());
  rig.feed->push(CaptureFeed::Key{0x41, true});
  rig.feed->push(CaptureFeed::Button{MouseButton::Right, true});
  rig.feed->push(CaptureFeed::Key{0x41, false});
  rig.feed->push(CaptureFeed::Button{MouseButton::Right, false});
  // Nothing is read until the loop sees the descriptor readable.
  EXPECT_TRUE(rig.seen.empty());
  ASSERT_TRUE(rig.waitFor(4));
  EXPECT_EQ(rig.seen, (std::vector<std::string>{"key 65 down", "button 2 down", "key 65 up", "button 2 up"}));
  EXPECT_GE(rig.feed->dispatches, 1);
}

TEST(CaptureNotifier, StopEndsDeliveryAndStartResumesIt) {
  Rig rig;
  ASSERT_TRUE(rig.notifier->start());
  rig.feed->push(CaptureFeed::Key{0x10, true});
  rig.notifier->stop();
  EXPECT_FALSE(rig.notifier->capturing());
  QTest::qWait(50);
  EXPECT_TRUE(rig.seen.empty());
  EXPECT_EQ(rig.feed->dispatches, 0);

  ASSERT_TRUE(rig.notifier->start());
  rig.feed->push(CaptureFeed::Key{0x11, true});
  ASSERT_TRUE(rig.waitFor(1));
  QTest::qWait(50);
  EXPECT_EQ(rig.seen, (std::vector<std::string>{"key 17 down"}));
}

// The recorder stops a recording from the handler of a key: the rest of
// what was read is not delivered, and the notifier that fired survives its
// own signal.
TEST(CaptureNotifier, StopFromASlotDropsTheRest) {
  Rig rig;
  QObject::connect(rig.notifier.get(), &CaptureNotifier::key, rig.notifier.get(),
                   [&rig] { rig.notifier->stop(); });
  ASSERT_TRUE(rig.notifier->start());
  rig.feed->push(CaptureFeed::Key{0x41, true});
  rig.feed->push(CaptureFeed::Key{0x42, true});
  ASSERT_TRUE(rig.waitFor(1));
  QTest::qWait(50);
  EXPECT_EQ(rig.seen, (std::vector<std::string>{"key 65 down"}));
  EXPECT_FALSE(rig.notifier->capturing());
}

// A descriptor that stays readable after its source went would wake the
// loop without end if it were still watched.
TEST(CaptureNotifier, AVanishedSourceIsNoLongerWatched) {
  Rig rig;
  ASSERT_TRUE(rig.notifier->start());
  rig.feed->push(CaptureFeed::Key{0x41, true});
  rig.feed->breakDown();
  ASSERT_TRUE(rig.waitFor(1));
  QTest::qWait(100);
  EXPECT_EQ(rig.feed->dispatches, 1);
  EXPECT_EQ(rig.seen, (std::vector<std::string>{"key 65 down"}));
}

TEST(CaptureNotifier, ACaptureThatCannotStartSaysWhy) {
  Rig rig("no keyboard can be read");
  EXPECT_FALSE(rig.notifier->start());
  EXPECT_FALSE(rig.notifier->capturing());
  EXPECT_EQ(rig.notifier->why(), QString("no keyboard can be read"));
}

long cpuMicros() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto micros = [](const timeval& t) { return t.tv_sec * 1000000L + t.tv_usec; };
  return micros(usage.ru_utime) + micros(usage.ru_stime);
}

TEST(CaptureNotifier, OnAnXServerKeysAndButtonsReachTheSignals) {
  if (!test::XvfbServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
  const test::XvfbServer server;
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start: " << server.why();
  Rig rig(std::make_unique<X11Capture>(server.display().c_str()));
  ASSERT_TRUE(rig.notifier->start()) << rig.notifier->why().toStdString();

  // The loop sleeps while nothing comes: no timer, no thread polls.
  const long before = cpuMicros();
  QEventLoop idle;
  QTimer::singleShot(2000, &idle, &QEventLoop::quit);
  idle.exec();
  const long idleCpu = cpuMicros() - before;
  std::cout << "CPU time of 2 s capturing on the event loop without input: " << idleCpu << " us\n";
  EXPECT_LT(idleCpu, 20000);
  EXPECT_TRUE(rig.seen.empty());

  const auto sent = std::chrono::steady_clock::now();
  ASSERT_EQ(server.run({"xdotool", "key", "a", "click", "9"}), 0);
  ASSERT_TRUE(rig.waitFor(4));
  std::cout << "xdotool to the last signal: "
            << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent).count()
            << " ms (xdotool's start and its pause between press and release included)\n";
  EXPECT_EQ(rig.seen, (std::vector<std::string>{"key 65 down", "key 65 up", "button 8 down", "button 8 up"}));
}

}  // namespace
}  // namespace orva::gui
