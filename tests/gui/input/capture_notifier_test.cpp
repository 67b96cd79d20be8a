// The input capture on the event loop: what the capture reads reaches the
// signals through the socket notifiers, in order, only while capturing.
#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "gui/input/CaptureNotifier.h"
#include "support/FakeInputCapture.h"

namespace orva::gui {
namespace {

using test::FakeInputCapture;

// The notifier on a fake capture, with every signal written down as text.
struct Rig {
  explicit Rig(std::string refusal = {}) {
    auto owned = std::make_unique<FakeInputCapture>(std::move(refusal));
    capture = owned.get();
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
  FakeInputCapture* capture;
  std::unique_ptr<CaptureNotifier> notifier;
  std::vector<std::string> seen;
};

TEST(CaptureNotifier, DeliversThroughTheEventLoopInOrder) {
  Rig rig;
  ASSERT_TRUE(rig.notifier->start());
  rig.capture->push(FakeInputCapture::Key{0x41, true});
  rig.capture->push(FakeInputCapture::Button{MouseButton::Right, true});
  rig.capture->push(FakeInputCapture::Key{0x41, false});
  rig.capture->push(FakeInputCapture::Button{MouseButton::Right, false});
  // Nothing is read until the loop sees the descriptor readable.
  EXPECT_TRUE(rig.seen.empty());
  ASSERT_TRUE(rig.waitFor(4));
  EXPECT_EQ(rig.seen, (std::vector<std::string>{"key 65 down", "button 2 down", "key 65 up", "button 2 up"}));
  EXPECT_GE(rig.capture->dispatches, 1);
}

TEST(CaptureNotifier, StopEndsDeliveryAndStartResumesIt) {
  Rig rig;
  ASSERT_TRUE(rig.notifier->start());
  rig.capture->push(FakeInputCapture::Key{0x10, true});
  rig.notifier->stop();
  EXPECT_FALSE(rig.notifier->capturing());
  QTest::qWait(50);
  EXPECT_TRUE(rig.seen.empty());
  EXPECT_EQ(rig.capture->dispatches, 0);

  ASSERT_TRUE(rig.notifier->start());
  rig.capture->push(FakeInputCapture::Key{0x11, true});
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
  rig.capture->push(FakeInputCapture::Key{0x41, true});
  rig.capture->push(FakeInputCapture::Key{0x42, true});
  ASSERT_TRUE(rig.waitFor(1));
  QTest::qWait(50);
  EXPECT_EQ(rig.seen, (std::vector<std::string>{"key 65 down"}));
  EXPECT_FALSE(rig.notifier->capturing());
}

TEST(CaptureNotifier, ACaptureThatCannotStartSaysWhy) {
  Rig rig("no keyboard can be read");
  EXPECT_FALSE(rig.notifier->start());
  EXPECT_FALSE(rig.notifier->capturing());
  EXPECT_EQ(rig.notifier->why(), QString("no keyboard can be read"));
}

}  // namespace
}  // namespace orva::gui
