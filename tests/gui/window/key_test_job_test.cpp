// The key test as a job of the window, on the virtual mouse: its events
// reach the UI thread in order while the presence poll is held, the poll
// runs again after it, and cancelling ends it as a cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowRig.h"
#include "gui/device/jobs/KeyTestJob.h"

namespace orva::gui::test {
namespace {

std::string describe(const KeyTestEvent& e) {
  switch (e.kind) {
    case KeyTestEventKind::Press: return "press " + std::to_string(e.button);
    case KeyTestEventKind::Blink: return (e.shown ? "show " : "hide ") + std::to_string(e.button);
    case KeyTestEventKind::Countdown: return std::to_string(e.secondsLeft) + "...";
    case KeyTestEventKind::Restart: return "restart";
    case KeyTestEventKind::OtherBits: return "other";
  }
  return "?";
}

struct Seen {
  std::vector<std::string> events;
  std::vector<bool> pollRunning;  // at each event
  std::optional<KeyTestResult> result;
};

TEST(KeyTestJob, TellsTheUiThreadInOrderWhileThePollIsHeld) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  std::string error;
  rig.mouse->setPresses(*parseVirtualButtons("0x0201@0.5", error), *rig.clock);
  Seen seen;
  w.controller().submit(std::make_shared<KeyTestJob>(
      [&](const KeyTestEvent& e) {
        seen.events.push_back(describe(e));
        seen.pollRunning.push_back(w.controller().DevTimer().isActive());
      },
      [&](const KeyTestResult& r) { seen.result = r; }));
  ASSERT_TRUE(rig.waitFor("key test"));
  ASSERT_TRUE(seen.result);
  EXPECT_EQ(seen.result->end, KeyTestEnd::Quiet);
  EXPECT_EQ(seen.events,
            (std::vector<std::string>{"press 1", "hide 1", "show 1", "hide 1", "show 1", "press 8", "hide 8", "show 8",
                                      "hide 8", "show 8", "restart", "5...", "4...", "3...", "2...", "1..."}));
  EXPECT_EQ(std::ranges::count(seen.pollRunning, true), 0) << "the poll is held for the whole test";
  EXPECT_TRUE(w.controller().DevTimer().isActive()) << "and runs again after it";
}

// In real time: a cancel from the UI thread must meet the test running.
TEST(KeyTestJob, ACancelEndsTheTestAndThePollRunsAgain) {
  auto bus = std::make_unique<VirtualHidBus>();
  auto mouse = std::make_shared<VirtualMouse>(*builtInDefaultImage(1));
  bus->plug(VirtualHidBus::mouseInterface(), mouse);
  WindowSetup setup;
  setup.poll.everyMs = WindowRig::kPollMs;
  MainWindow w(shippedSettings(), DeviceBackend::over(std::move(bus)), std::move(setup));
  w.startPolling();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.controller().mouseOpen() && !w.covered(); }, 10000));
  Seen seen;
  JobHandle handle;
  QElapsedTimer clock;
  clock.start();
  handle = w.controller().submit(std::make_shared<KeyTestJob>(
      [&](const KeyTestEvent& e) {
        seen.events.push_back(describe(e));
        handle.cancel();  // as hiding the page that runs it does
      },
      [&](const KeyTestResult& r) { seen.result = r; }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen.result.has_value(); }, 10000));
  EXPECT_EQ(seen.result->end, KeyTestEnd::Cancelled);
  EXPECT_EQ(seen.events, std::vector<std::string>{"5..."});
  EXPECT_LT(clock.elapsed(), 2500) << "ended at the cancel, not after five quiet seconds";
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.controller().DevTimer().isActive(); }, 2000)) << "the poll runs again";
}

}  // namespace
}  // namespace orva::gui::test
