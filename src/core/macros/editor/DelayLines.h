#pragma once
// The delay lines the recorder puts before an event. A key event gets one
// line of at most 2040 ms; a mouse button event gets up to 10,200 ms split
// into lines of 2040 ms and a rest. A pause of 0 ms gives no line.
//
// The macro editor shows delays as they are stored and read back:
// a delay is stored in pairs of whole 8 ms units, and DecodeMacro merges the
// pairs of consecutive delays into lines of up to five pairs. The "stored"
// functions give that form, so that what the event list shows right after a
// change is what it shows after the macro is read back from the library.

#include <string>
#include <vector>

#include "core/macros/MacroEventLine.h"

namespace orva {

inline constexpr int kMaxMouseDelayLines = 5;
inline constexpr int kMaxMouseDelayMs = kMaxMouseDelayLines * kMaxDelayPairMs;  // 10,200
// DecodeMacro merges at most five pairs into one line.
inline constexpr int kMaxMergedDelayMs = 5 * kMaxDelayPairMs;  // 10,200

// The lines as measured, split into pairs (the fire-macro recorder uses these).
std::vector<std::string> keyDelayLines(int ms);
std::vector<std::string> mouseDelayLines(int ms);

// `ms` rounded down to whole 8 ms units, as a delay is stored.
long long storedDelayMs(long long ms);

// The lines a delay of `ms` (already stored, a multiple of 8) reads back as:
// one line of 10,200 ms per five whole pairs and one for the rest; a single
// "0 0" for 0.
std::vector<std::string> storedDelayLines(long long ms);

// keyDelayLines and mouseDelayLines in the stored form: one line (a key's
// pause capped at 2040 ms, a mouse button's at 10,200 ms), the milliseconds
// rounded down to 8. Nothing for a pause of 0 ms; a pause of 1..7 ms is
// stored as a delay of 0 ms and listed so.
std::vector<std::string> storedKeyDelayLines(int ms);
std::vector<std::string> storedMouseDelayLines(int ms);

// Event lines with every run of consecutive delay lines replaced by the
// lines its total delay reads back as. `indexOf[i]` is where line i of the
// input went: a line of a merged run goes to the run's line that holds it,
// or the run's last line.
struct SettledEntries {
  std::vector<std::string> entries;
  std::vector<int> indexOf;
};
SettledEntries settleDelays(const std::vector<std::string>& entries);

}  // namespace orva
