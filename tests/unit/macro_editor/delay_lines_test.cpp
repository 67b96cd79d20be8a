// Delay lines before recorded events, and the bytes lines stand for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/macros/MacroCodec.h"
#include "core/macros/editor/DelayLines.h"
#include "core/macros/editor/LineBytes.h"
#include "core/macros/editor/MacroEditor.h"

namespace orva {
namespace {

using Lines = std::vector<std::string>;

// A key event gets at most one delay line. Zero ms gives no line at all, and anything above 2040
// ms is cut to 2040.
TEST(DelayLines, KeyEventsGetOneLineCappedAt2040) {
  const std::pair<int, Lines> rows[] = {
      {0, {}}, {1, {"0 1"}}, {100, {"0 100"}}, {2040, {"0 2040"}}, {2041, {"0 2040"}}, {5000, {"0 2040"}},
  };
  for (const auto& [ms, lines] : rows) EXPECT_EQ(keyDelayLines(ms), lines) << ms << " ms";
}

// A mouse event's delay is split into lines of at most 2040 ms, with at most five lines, so 10200
// ms is the ceiling. For example, 4081 = 2040 + 2040 + 1 and 5000 = 2040 + 2040 + 920.
TEST(DelayLines, MouseEventsSplitUpTo10200) {
  const std::pair<int, Lines> rows[] = {
      {0, {}},
      {920, {"0 920"}},
      {2040, {"0 2040"}},
      {4081, {"0 2040", "0 2040", "0 1"}},
      {5000, {"0 2040", "0 2040", "0 920"}},
      {10200, {"0 2040", "0 2040", "0 2040", "0 2040", "0 2040"}},
      {60000, {"0 2040", "0 2040", "0 2040", "0 2040", "0 2040"}},
  };
  for (const auto& [ms, lines] : rows) EXPECT_EQ(mouseDelayLines(ms), lines) << ms << " ms";
}

// Stored delays are rounded down to whole 8 ms units, so 100 gives 96 and 7 gives 0. Each line
// holds at most 10200 ms, so 25000 = 10200 + 10200 + 4600. storedDelayLines(0) yields one "0 0"
// line, while the key variant yields none for 0 and caps at 2040, and the mouse variant caps at
// 10200.
TEST(StoredDelayLines, WholeUnitsOfEightAndLinesOfFivePairs) {
  const std::pair<long long, Lines> rows[] = {
      {0, {"0 0"}},
      {7, {"0 0"}},
      {100, {"0 96"}},
      {2041, {"0 2040"}},
      {5000, {"0 5000"}},
      {10200, {"0 10200"}},
      {10208, {"0 10200", "0 8"}},
      {25000, {"0 10200", "0 10200", "0 4600"}},
  };
  for (const auto& [ms, lines] : rows) EXPECT_EQ(storedDelayLines(ms), lines) << ms << " ms";
  EXPECT_EQ(storedKeyDelayLines(0), Lines{});
  EXPECT_EQ(storedKeyDelayLines(6), Lines{"0 0"});
  EXPECT_EQ(storedKeyDelayLines(5000), Lines{"0 2040"});
  EXPECT_EQ(storedMouseDelayLines(0), Lines{});
  EXPECT_EQ(storedMouseDelayLines(60000), Lines{"0 10200"});
}

TEST(SettleDelays, RunsBecomeWhatTheStoredMacroReadsBackAs) {
  struct Row {
    const char* what;
    Lines before;
    Lines after;
    std::vector<int> indexOf;
  };
  // Adjacent delays merge after each is rounded down to 8 ms on its own. For example, 500 + 6 +
  // 222 becomes 496 + 0 + 216 = 712. A merged line is capped at 10200, so 10200, 2040 and 8 settle
  // as 10200 and 2048. indexOf maps each input line to the settled line it ended in.
  const Row rows[] = {
      {"nothing to settle", {"1 A CODE:8204", "0 96", "2 A CODE:0204"}, {"1 A CODE:8204", "0 96", "2 A CODE:0204"},
       {0, 1, 2}},
      {"rounded down to 8 ms", {"0 6", "3 FB0C", "0 340"}, {"0 0", "3 FB0C", "0 336"}, {0, 1, 2}},
      {"500 + 6 + 222 ms read back as one line", {"3 FB0C", "0 500", "0 6", "0 222", "5 FA01"},
       {"3 FB0C", "0 712", "5 FA01"}, {0, 1, 1, 1, 2}},
      {"the recorder's split pause", {"0 2040", "0 2040", "0 920"}, {"0 5000"}, {0, 0, 0}},
      {"more than five pairs", {"0 10200", "0 2040", "0 8"}, {"0 10200", "0 2048"}, {0, 1, 1}},
  };
  for (const auto& row : rows) {
    const SettledEntries settled = settleDelays(row.before);
    EXPECT_EQ(settled.entries, row.after) << row.what;
    EXPECT_EQ(settled.indexOf, row.indexOf) << row.what;
  }
}

// What the editor lists is what the stored macro reads back as, whatever
// delays went in.
TEST(SettleDelays, TheEditorListsWhatTheLibraryReadsBack) {
  // Stub lookups: every modifier reads back as "Shift" and every key code as "A".
  const MacroKeyNames names{[](int) { return std::string("Shift"); }, [](std::uint8_t) { return std::string("A"); }};
  // Each macro opens with a header line ("10" or "01"). The remaining lines deliberately mix
  // delays that need rounding, splitting or merging.
  const std::vector<Lines> macros = {
      {"10", "1 A CODE:8204", "0 500", "0 6", "0 222", "2 A CODE:0204"},
      {"10", "0 7", "1 LeftKey CODE:00A1", "0 2040", "0 2040", "0 920", "2 LeftKey CODE:0021"},
      {"10", "0 2040", "0 2040", "0 2040", "0 2040", "0 2040", "0 2040", "0 13", "3 FB0C"},
      {"01", "3 FB0C", "0 10200", "0 10200", "0 1", "6 FAFF", "0 33"},
  };
  for (const Lines& lines : macros) {
    // The editor loads with the driver byte budget, so what it settles is what gets encoded.
    MacroEditor editor(kDriverMacroByteBudget);
    editor.load(lines);
    MacroData data{};
    EncodeMacro(editor.lines(), MacroOptions{}, data);
    const auto decoded = DecodeMacro(data, names);
    ASSERT_TRUE(decoded) << lines[1];
    // DecodeMacro's lines start with the header, so they are compared from the second line on.
    const Lines readBack(decoded->lines.begin() + 1, decoded->lines.end());
    EXPECT_EQ(readBack, editor.entries()) << lines[1];
  }
}

// Each delay takes two bytes per 2040 ms chunk, so 5000 ms is three chunks and six bytes. Key and
// button lines take one or two bytes. The sum below is 2 + 2 + 2 + 1 = 7.
TEST(LineBytes, CountsWhatTheLinesAreStoredAs) {
  const std::pair<const char*, int> rows[] = {
      {"0 0", 2},     // FE 00
      {"0 2040", 2},  // FE FF
      {"0 2041", 4},  // FE FF FE 00
      {"0 5000", 6},  // a merged line: FE FF FE FF FE 73
      {"1 LeftKey CODE:00A1", 1},
      {"2 Backward CODE:0030", 1},
      {"1 A CODE:8204", 2},
      {"2 Shift CODE:0102", 2},
      {"4 FBFB", 2},
      {"7 FD04", 2},
      {"8 00FC", 1},
  };
  for (const auto& [line, bytes] : rows) EXPECT_EQ(lineByteCount(line), bytes) << line;
  EXPECT_EQ(contentByteCount({"1 A CODE:8204", "0 100", "2 A CODE:0204", "1 LeftKey CODE:00A1"}), 7);
}

}  // namespace
}  // namespace orva
