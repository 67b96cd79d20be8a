#pragma once
// The key test: while it runs, every press of a mouse button is reported
// and its indicator blinks, so that a technician sees which physical button
// sends which bit of the status word; five seconds without a press end it.
// One routine runs the whole test on the device's thread for every front
// end, paced by the protocol's waits and the clock's time.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/device/Clock.h"
#include "core/device/HidDevice.h"

namespace orva {

struct KeyTestButton {
  std::uint16_t bit;
  std::string_view name;  // as orvactl prints it
};

// The indicators 1..9 (btn_Key101 .. btn_Key109), in the order their bits
// are looked at.
inline constexpr std::array<KeyTestButton, 9> kKeyTestButtons{{
    {0x0001, "left"},
    {0x0002, "middle"},
    {0x0004, "right"},
    {0x0008, "forward"},
    {0x0010, "back"},
    {0x0020, "DPI loop"},
    {0x0100, "fire key"},
    {0x0200, "Win+D"},
    {0x0400, "LED mode"},
}};
// The bits no indicator shows (0x0040, 0x0080, 0x0800 .. 0x8000).
inline constexpr std::uint16_t kKeyTestOtherBits = 0xF8C0;

// A blink shows, hides and shows the indicator with these waits between,
// during which the status is not read.
inline constexpr int kBlinkStepMs = 500;
// The countdown ticks once a second while nothing blinks: five ticks count
// down from 5 to 1, the sixth ends the test.
inline constexpr int kKeyTestTickMs = 1000;
inline constexpr int kKeyTestQuietTicks = 5;

enum class KeyTestEventKind {
  Press,      // `button` was pressed (its blink follows)
  Blink,      // `button`'s indicator is shown (`shown`) or hidden
  Countdown,  // a quiet second: `secondsLeft` 5 .. 1
  Restart,    // a blink ended: the countdown starts again, the start caption shows
  OtherBits,  // `bits` set that no indicator shows
};

struct KeyTestEvent {
  KeyTestEventKind kind = KeyTestEventKind::Press;
  int button = 0;  // 1..9
  bool shown = true;
  int secondsLeft = 0;
  std::uint16_t bits = 0;
  long long atMs = 0;  // after the test's BeginCmd
};

enum class KeyTestEnd {
  Quiet,             // five seconds without a press
  NoAnswer,          // BeginCmd went unanswered: the test never ran
  StoppedAnswering,  // a status read went unanswered
  Cancelled,
};

struct KeyTestResult {
  KeyTestEnd end = KeyTestEnd::Quiet;
  // Empty for Quiet and Cancelled; else why the test ended.
  std::string reason{};
};

// BeginCmd, then status reads until five quiet seconds, an unanswered read
// or `cancelled`; SystemReloadCmd and EndCmd are sent at the end whatever
// ended it. `emit` gets each event on the calling thread, in order; either
// function may be empty.
KeyTestResult runKeyTest(HidDevice& device, Clock& clock, const std::function<bool()>& cancelled,
                         const std::function<void(const KeyTestEvent&)>& emit);

}  // namespace orva
