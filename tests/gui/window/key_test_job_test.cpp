// The key test as a job of the window, on the virtual mouse: its events
// reach the UI thread in order while the presence poll is held, the poll
// runs again after it, and cancelling ends it as a cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowRig.h"
#include "core/device/TracingTransport.h"
#include "gui/device/jobs/KeyTestJob.h"
#include "support/KeyTestEvents.h"

namespace orva::gui::test {
namespace {

using orva::test::describe;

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

TEST(KeyTestJob, AMouseLostDuringTheTestEndsItWithTheReasonThenTheNoMouseState) {
  VirtualFaults goes;
  goes.unplugAfter = 150;  // the first read takes 50 exchanges; the test's BeginCmd and 99 status reads follow
  WindowRig rig(true, shippedSettings(), goes);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  Seen seen;
  w.controller().submit(std::make_shared<KeyTestJob>([&](const KeyTestEvent& e) { seen.events.push_back(describe(e)); },
                                                     [&](const KeyTestResult& r) { seen.result = r; }));
  ASSERT_TRUE(rig.waitFor("key test"));
  ASSERT_TRUE(seen.result);
  EXPECT_EQ(seen.result->end, KeyTestEnd::StoppedAnswering);
  EXPECT_EQ(seen.result->reason, "the mouse stopped answering");
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.covered() && !w.controller().mouseOpen(); }, 10000));
  EXPECT_TRUE(w.controller().DevTimer().isActive()) << "the poll looks for the mouse again";
}

// A virtual bus whose commands are noted (on the device thread; read once
// the window is gone or the job has finished).
class NotedBus final : public Transport {
 public:
  NotedBus() : traced_(bus_, [this](TraceDirection d, const FeatureReport& r) {
    if (d == TraceDirection::Sent) commands_->push_back(r[1]);
  }) {
    bus_.plug(VirtualHidBus::mouseInterface(), std::make_shared<VirtualMouse>(*builtInDefaultImage(1)));
  }
  std::vector<HidInterfaceInfo> enumerate() override { return traced_.enumerate(); }
  int countInterfaces() override { return traced_.countInterfaces(); }
  std::unique_ptr<HidConnection> open(const std::string& path, OpenError& error) override {
    return traced_.open(path, error);
  }
  // Outlives the bus, which the window owns.
  std::shared_ptr<std::vector<std::uint8_t>> commands_ = std::make_shared<std::vector<std::uint8_t>>();

 private:
  VirtualHidBus bus_;
  TracingTransport traced_;
};

// In real time, so that the cancel meets the test running: hiding the page
// that runs it cancels it, and so does closing the window; either way the
// mouse gets SystemReload and End.
TEST(KeyTestJob, ACancelOrTheWindowClosingEndsTheTestOnTheMouse) {
  for (const bool closing : {false, true}) {
    SCOPED_TRACE(closing ? "the window closes" : "cancelled");
    auto bus = std::make_unique<NotedBus>();
    const auto commands = bus->commands_;
    WindowSetup setup;
    setup.poll.everyMs = WindowRig::kPollMs;
    orva::test::TempFolder files;
    setup.appFolder = files.path().string() + "/";
    auto w = std::make_unique<MainWindow>(shippedSettings(), DeviceBackend::over(std::move(bus)), std::move(setup));
    w->startPolling();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->controller().mouseOpen() && !w->covered(); }, 10000));
    Seen seen;
    JobHandle handle;
    QElapsedTimer clock;
    clock.start();
    handle = w->controller().submit(std::make_shared<KeyTestJob>(
        [&](const KeyTestEvent& e) {
          seen.events.push_back(describe(e));
          if (!closing) handle.cancel();
        },
        [&](const KeyTestResult& r) { seen.result = r; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.events.empty(); }, 10000));
    if (closing) {
      w.reset();
    } else {
      ASSERT_TRUE(QTest::qWaitFor([&] { return seen.result.has_value(); }, 10000));
      EXPECT_EQ(seen.result->end, KeyTestEnd::Cancelled);
      EXPECT_EQ(seen.events, std::vector<std::string>{"5..."});
      EXPECT_TRUE(QTest::qWaitFor([&] { return w->controller().DevTimer().isActive(); }, 2000)) << "the poll runs again";
      w.reset();
    }
    EXPECT_LT(clock.elapsed(), 2500) << "ended at once, not after five quiet seconds";
    const std::vector<std::uint8_t>& sent = *commands;
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2], static_cast<std::uint8_t>(Command::SystemReload));
    EXPECT_EQ(sent.back(), static_cast<std::uint8_t>(Command::End));
  }
}

}  // namespace
}  // namespace orva::gui::test
