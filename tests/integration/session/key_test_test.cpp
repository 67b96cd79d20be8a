// The key test over the virtual mouse and a fake clock: presses blink their
// indicators one after another, the countdown starts again after each
// blink and five quiet seconds end the test; a mouse that stops answering
// ends it with the reason; the mouse always gets SystemReload and End.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/session/KeyTest.h"
#include "support/KeyTestEvents.h"
#include "support/VirtualRig.h"

namespace orva::test {
namespace {

struct TestRun {
  KeyTestResult result;
  long long endMs = 0;  // when the end sequence was done, after BeginCmd was sent
  std::vector<KeyTestEvent> events;
  std::vector<std::string> described() const {
    std::vector<std::string> out;
    for (const KeyTestEvent& e : events) out.push_back(describe(e));
    return out;
  }
  long long at(const std::string& what, int nth = 0) const {
    for (const KeyTestEvent& e : events) {
      if (describe(e) == what && nth-- == 0) return e.atMs;
    }
    return -1;
  }
};

// Runs the test; `onEvent` may change the rig's mouse or cancel.
TestRun runTest(VirtualRig& rig, const std::function<void(const KeyTestEvent&, bool& cancel)>& onEvent = {}) {
  TestRun run;
  bool cancel = false;
  const long long began = rig.clock.nowMs();
  run.result = runKeyTest(
      rig.device, rig.clock, [&] { return cancel; },
      [&](const KeyTestEvent& e) {
        run.events.push_back(e);
        if (onEvent) onEvent(e, cancel);
      });
  run.endMs = rig.clock.nowMs() - began;
  return run;
}

const std::vector<std::string> kCountdown{"5...", "4...", "3...", "2...", "1..."};
const std::vector<std::string> kBlink1{"press 1", "hide 1", "show 1", "hide 1", "show 1"};

// The commands sent, each run of repeats (an unanswered command is sent
// again) as one.
std::vector<std::uint8_t> commandsSent(const VirtualRig& rig) {
  std::vector<std::uint8_t> codes = rig.sentCodes();
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  return codes;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

TEST(KeyTest, PressesBlinkInTurnAndFiveQuietSecondsEndTheTest) {
  struct Case {
    const char* name;
    const char* presses;
    std::vector<std::string> events;
  } cases[] = {
      {"nothing pressed", nullptr, kCountdown},
      {"the left button", "0x0001@0.5", joined({kBlink1, {"restart"}, kCountdown})},
      {"left and Win+D in one word", "0x0201@0.5",
       joined({kBlink1, {"press 8", "hide 8", "show 8", "hide 8", "show 8", "restart"}, kCountdown})},
      {"a press after two quiet seconds", "0x0004@2.2",
       joined({{"5...", "4...", "press 3", "hide 3", "show 3", "hide 3", "show 3", "restart"}, kCountdown})},
      {"bits no indicator shows", "0x0840@0.5", joined({{"other 2112"}, kCountdown})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VirtualRig rig;
    ASSERT_TRUE(rig.open());
    if (c.presses) {
      std::string error;
      rig.mouse->setPresses(*parseVirtualButtons(c.presses, error), rig.clock);
    }
    const TestRun run = runTest(rig);
    EXPECT_EQ(run.result.end, KeyTestEnd::Quiet);
    EXPECT_EQ(run.described(), c.events);
    // The first tick comes a second after BeginCmd, unless a blink holds it.
    if (run.described().front() == "5...") {
      EXPECT_EQ(run.at("5..."), 1000);
    }
    // The test ends at the sixth quiet tick: one second after "1..." (and
    // the end sequence's exchanges).
    EXPECT_NEAR(run.endMs - run.events.back().atMs, kKeyTestTickMs, 50);
    const std::vector<std::uint8_t> codes = commandsSent(rig);
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes.front(), static_cast<std::uint8_t>(Command::Begin));
    EXPECT_EQ(codes[codes.size() - 2], static_cast<std::uint8_t>(Command::SystemReload));
    EXPECT_EQ(codes.back(), static_cast<std::uint8_t>(Command::End));
  }
}

TEST(KeyTest, ABlinkTakesOneAndAHalfSecondsAndTheCountdownStartsAgainAtFive) {
  VirtualRig rig;
  ASSERT_TRUE(rig.open());
  std::string error;
  rig.mouse->setPresses(*parseVirtualButtons("0x0001@0.5", error), rig.clock);
  const TestRun run = runTest(rig);
  const long long pressed = run.at("press 1");
  EXPECT_GE(pressed, 500);
  EXPECT_LE(pressed, 520) << "within a status exchange of the press";
  EXPECT_EQ(run.at("show 1", 1) - run.at("hide 1"), 3 * kBlinkStepMs);
  // No status is read while it blinks: the read after the press comes after the blink.
  const long long five = run.at("5...");
  EXPECT_GT(five, run.at("show 1", 1));
  EXPECT_LE(five - run.at("show 1", 1), kKeyTestTickMs);
  EXPECT_EQ(run.at("1...") - five, 4 * kKeyTestTickMs);
}

TEST(KeyTest, AFailureOrACancelStillTakesTheMouseOutOfTheTest) {
  struct Case {
    const char* name;
    std::function<void(VirtualRig&)> before;
    std::function<void(VirtualRig&, const KeyTestEvent&, bool& cancel)> during;
    KeyTestEnd end;
    std::string reason;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"BeginCmd unanswered",
       [](VirtualRig& rig) {
         VirtualFaults silent;
         silent.noAck = true;
         rig.mouse->setFaults(silent);
       },
       {}, KeyTestEnd::NoAnswer, "the mouse did not answer", {}},
      {"the status goes unanswered after two seconds", {},
       [](VirtualRig& rig, const KeyTestEvent& e, bool&) {
         VirtualFaults silent;
         silent.noAck = true;
         if (e.kind == KeyTestEventKind::Countdown && e.secondsLeft == 4) rig.mouse->setFaults(silent);
       },
       KeyTestEnd::StoppedAnswering, "the mouse stopped answering", {"5...", "4..."}},
      {"cancelled while a blink runs",
       [](VirtualRig& rig) {
         std::string error;
         rig.mouse->setPresses(*parseVirtualButtons("0x0001@0.5", error), rig.clock);
       },
       [](VirtualRig&, const KeyTestEvent& e, bool& cancel) { cancel = e.kind == KeyTestEventKind::Blink; },
       KeyTestEnd::Cancelled, "", {"press 1", "hide 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VirtualRig rig;
    ASSERT_TRUE(rig.open());
    if (c.before) c.before(rig);
    const TestRun run = runTest(rig, [&](const KeyTestEvent& e, bool& cancel) {
      if (c.during) c.during(rig, e, cancel);
    });
    EXPECT_EQ(run.result.end, c.end);
    EXPECT_EQ(run.result.reason, c.reason);
    EXPECT_EQ(run.described(), c.events);
    // The end sequence is tried whatever ended the test.
    const std::vector<std::uint8_t> codes = commandsSent(rig);
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[codes.size() - 2], static_cast<std::uint8_t>(Command::SystemReload));
    EXPECT_EQ(codes.back(), static_cast<std::uint8_t>(Command::End));
  }
}

}  // namespace
}  // namespace orva::test
