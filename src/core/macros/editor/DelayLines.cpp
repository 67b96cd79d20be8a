#include "core/macros/editor/DelayLines.h"

#include <algorithm>

namespace orva {

std::vector<std::string> keyDelayLines(int ms) {
  if (ms <= 0) return {};
  return {delayLine(std::min(ms, kMaxDelayPairMs))};
}

std::vector<std::string> mouseDelayLines(int ms) {
  std::vector<std::string> lines;
  int rest = std::clamp(ms, 0, kMaxMouseDelayMs);
  for (; rest >= kMaxDelayPairMs; rest -= kMaxDelayPairMs) lines.push_back(delayLine(kMaxDelayPairMs));
  if (rest > 0) lines.push_back(delayLine(rest));
  return lines;
}

long long storedDelayMs(long long ms) { return ms <= 0 ? 0 : ms - ms % kDelayUnitMs; }

std::vector<std::string> storedDelayLines(long long ms) {
  ms = storedDelayMs(ms);
  std::vector<std::string> lines;
  // EncodeMacro stores whole 2040 ms pairs first and the rest last, so every
  // five pairs read back as one full line.
  for (; ms >= kMaxMergedDelayMs; ms -= kMaxMergedDelayMs) lines.push_back(delayLine(kMaxMergedDelayMs));
  if (ms > 0 || lines.empty()) lines.push_back(delayLine(static_cast<int>(ms)));
  return lines;
}

std::vector<std::string> storedKeyDelayLines(int ms) {
  if (ms <= 0) return {};
  return storedDelayLines(std::min(ms, kMaxDelayPairMs));
}

std::vector<std::string> storedMouseDelayLines(int ms) {
  if (ms <= 0) return {};
  return storedDelayLines(std::min(ms, kMaxMouseDelayMs));
}

SettledEntries settleDelays(const std::vector<std::string>& entries) {
  SettledEntries settled;
  settled.indexOf.resize(entries.size());
  std::size_t i = 0;
  while (i < entries.size()) {
    if (!isDelayLine(entries[i])) {
      settled.indexOf[i] = static_cast<int>(settled.entries.size());
      settled.entries.push_back(entries[i]);
      ++i;
      continue;
    }
    // A run of delays: its stored total, and where each of its lines lands.
    const int first = static_cast<int>(settled.entries.size());
    std::vector<long long> ends;  // the stored total after each line of the run
    long long total = 0;
    std::size_t end = i;
    for (; end < entries.size() && isDelayLine(entries[end]); ++end) {
      total += storedDelayMs(delayLineMs(entries[end]));
      ends.push_back(total);
    }
    const std::vector<std::string> lines = storedDelayLines(total);
    const int last = first + static_cast<int>(lines.size()) - 1;
    for (std::size_t k = i; k < end; ++k) {
      // The line that holds the end of this line's share of the total.
      const long long upTo = ends[k - i];
      const int line = upTo <= 0 ? 0 : static_cast<int>((upTo - 1) / kMaxMergedDelayMs);
      settled.indexOf[k] = std::min(first + line, last);
    }
    settled.entries.insert(settled.entries.end(), lines.begin(), lines.end());
    i = end;
  }
  return settled;
}

}  // namespace orva
