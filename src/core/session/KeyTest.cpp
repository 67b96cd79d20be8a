/*
 * Runs the key test as one loop over status reads and a one-second tick grid anchored at the
 * moment Begin was answered. Each tick with no press counts the quiet countdown down. Each pressed
 * bit blinks its indicator, waiting in slices that can be cancelled. Every way out goes through
 * end, so the mouse always leaves the test. Events reach emit stamped with the milliseconds since
 * the start.
 */
#include "core/session/KeyTest.h"

#include <algorithm>

namespace orva {
namespace {

// Waits are cut into slices this long, so that a cancel is heard soon.
constexpr int kWaitSliceMs = 50;

class KeyTestRun {
 public:
  KeyTestRun(HidDevice& device, Clock& clock, const std::function<bool()>& cancelled,
             const std::function<void(const KeyTestEvent&)>& emit)
      : device_(device), clock_(clock), cancelled_(cancelled), emit_(emit) {}

  KeyTestResult run() {
    // Even when Begin goes unanswered, end still sends SystemReload and End.
    if (!device_.SendCommand(Command::Begin)) return end({KeyTestEnd::NoAnswer, "the mouse did not answer"});
    startMs_ = clock_.nowMs();
    nextTickMs_ = startMs_ + kKeyTestTickMs;
    while (true) {
      if (cancelled()) return end({KeyTestEnd::Cancelled});
      if (clock_.nowMs() >= nextTickMs_) {
        skipTicksPassed();
        // The tick at 1 s reports 5 seconds left and the tick at 5 s reports 1, so the sixth tick,
        // at 6 s, ends the test.
        if (quietTicks_ == kKeyTestQuietTicks) return end({KeyTestEnd::Quiet});
        send({.kind = KeyTestEventKind::Countdown, .secondsLeft = kKeyTestQuietTicks - quietTicks_});
        ++quietTicks_;
        continue;
      }
      const std::optional<std::uint16_t> word = device_.ReadStatusWord();
      if (!word) return end({KeyTestEnd::StoppedAnswering, "the mouse stopped answering"});
      if (const std::uint16_t other = *word & kKeyTestOtherBits) {
        send({.kind = KeyTestEventKind::OtherBits, .bits = other});
      }
      bool pressed = false;
      // Several bits in one word blink one after another in table order; no tick is handled while
      // they blink.
      for (std::size_t i = 0; i < kKeyTestButtons.size(); ++i) {
        if (!(*word & kKeyTestButtons[i].bit)) continue;
        pressed = true;
        if (!blink(static_cast<int>(i) + 1)) return end({KeyTestEnd::Cancelled});
      }
      if (pressed) {
        // Ticks that fell in the blink only held the countdown at its start.
        quietTicks_ = 0;
        skipTicksPassed();
        send({.kind = KeyTestEventKind::Restart});
      }
    }
  }

 private:
  // An empty function means the test is never cancelled.
  bool cancelled() const { return cancelled_ && cancelled_(); }

  void send(KeyTestEvent event) {
    event.atMs = clock_.nowMs() - startMs_;
    if (emit_) emit_(event);
  }

  // The press, then hidden, shown, hidden, shown with a step's wait between.
  bool blink(int button) {
    send({.kind = KeyTestEventKind::Press, .button = button});
    for (int step = 0; step < 4; ++step) {
      if (step > 0 && !wait(kBlinkStepMs)) return false;
      send({.kind = KeyTestEventKind::Blink, .button = button, .shown = step % 2 == 1});
    }
    return true;
  }

  // A 500 ms wait is ten 50 ms sleeps, with a cancel check before each sleep and one after the
  // last.
  bool wait(int ms) {
    for (int left = ms; left > 0; left -= kWaitSliceMs) {
      if (cancelled()) return false;
      clock_.sleepMs(std::min(left, kWaitSliceMs));
    }
    return !cancelled();
  }

  // Advances by whole ticks, so the grid stays on startMs_ plus whole seconds: at 3.7 s, a next
  // tick of 1 s becomes 4 s.
  void skipTicksPassed() {
    while (nextTickMs_ <= clock_.nowMs()) nextTickMs_ += kKeyTestTickMs;
  }

  // The mouse leaves the test whatever ended it.
  KeyTestResult end(KeyTestResult result) {
    device_.SendCommand(Command::SystemReload);
    device_.SendCommand(Command::End);
    return result;
  }

  HidDevice& device_;
  Clock& clock_;
  // These refer to the caller's functions; the run object lives only within the one runKeyTest
  // call, while they exist.
  const std::function<bool()>& cancelled_;
  const std::function<void(const KeyTestEvent&)>& emit_;
  long long startMs_ = 0;
  long long nextTickMs_ = 0;
  int quietTicks_ = 0;
};

}  // namespace

KeyTestResult runKeyTest(HidDevice& device, Clock& clock, const std::function<bool()>& cancelled,
                         const std::function<void(const KeyTestEvent&)>& emit) {
  return KeyTestRun(device, clock, cancelled, emit).run();
}

}  // namespace orva
