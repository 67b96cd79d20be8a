// Recording keys and mouse buttons: lines, delays, room and insert positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recorder_fixture.h"

namespace orva {
namespace {

using test::kVkA;
using test::kVkB;
using test::kVkC;
using test::kVkF5;
using test::kVkUnusable;
using Lines = std::vector<std::string>;

// Drives the fixture's MacroRecorder with key and mouse-button events and checks three things: the
// lines it writes into the MacroEditor, the outcome of each call, and the bytes it counts. Each
// case calls start or startInsert first, and events after stop or once the recorder is full are
// Ignored. Byte counts follow the stored form: 2 bytes per key event, 1 per mouse-button event and
// 2 per delay pair, with the header line not counted. So a press, a 100 ms pause and a release use
// 6 bytes. Presses are refused once too little room is left, while releases of keys already held
// may still fill the budget to its end.
constexpr int kVkShift = 0x10;

class Recording : public test::RecorderTest {};

// Recorded mode puts a delay line between the two events, and none before the press, which had no
// pause. The selection ends on the last entry written, index 2 when counting entries only.
TEST_F(Recording, KeyWithAPauseWithRecordedDelays) {
  recorder.start(DelayMode::Recorded, 0);
  EXPECT_EQ(recorder.keyDown(kVkA), RecordOutcome::Taken);
  ticks.advance(100);
  EXPECT_EQ(recorder.keyUp(kVkA), RecordOutcome::Taken);
  // 100 ms is stored as 12 units of 8 ms, and listed so from the start.
  EXPECT_EQ(editor.lines(), (Lines{"10", "1 A CODE:8204", "0 96", "2 A CODE:0204"}));
  EXPECT_EQ(editor.selectedEntry(), 2);
  EXPECT_EQ(recorder.MacroBytesUsed(), 6);
  expectCountMatchesLines();
}

TEST_F(Recording, HeaderFollowsTheDelayMode) {
  // Each start replaces the editor's lines with a single header: "00" for no delays, "01" then the
  // fixed delay for Fixed, and "10" for Recorded. The value 32 shows only in the Fixed header.
  const std::pair<DelayMode, const char*> rows[] = {
      {DelayMode::None, "00"}, {DelayMode::Fixed, "0132"}, {DelayMode::Recorded, "10"}};
  for (const auto& [mode, header] : rows) {
    editor.load({"00", "1 F5 CODE:823E"});
    recorder.start(mode, 32);
    EXPECT_EQ(editor.lines(), Lines{header}) << "the old events are dropped";
  }
}

TEST_F(Recording, ModifiersBecomeModifierEvents) {
  // Shift, Ctrl, Alt and both Windows keys, given as Windows virtual-key codes, become modifier
  // events: 0x81 on press, 0x01 on release, and one bit per key in the second byte. F5 stays an
  // ordinary key event, 0x82 or 0x02 with its usage 0x3E.
  const std::pair<int, Lines> rows[] = {
      {0x10, {"1 Shift CODE:8102", "2 Shift CODE:0102"}},
      {0x11, {"1 Ctrl CODE:8101", "2 Ctrl CODE:0101"}},
      {0x12, {"1 Alt CODE:8104", "2 Alt CODE:0104"}},
      {0x5B, {"1 Left Windows CODE:8108", "2 Left Windows CODE:0108"}},
      {0x5C, {"1 Right Windows CODE:8180", "2 Right Windows CODE:0180"}},
      {kVkF5, {"1 F5 CODE:823E", "2 F5 CODE:023E"}},
  };
  for (const auto& [vk, lines] : rows) {
    recorder.start(DelayMode::None, 0);
    tap(vk);
    EXPECT_EQ(editor.entries(), lines) << "vk " << vk;
  }
}

// Auto-repeat keyDown calls for a key already down return Ignored and add nothing, so twenty
// repeats 33 ms apart still give one press and one release.
TEST_F(Recording, HeldKeyGivesOnePressHoweverLongItRepeats) {
  recorder.start(DelayMode::None, 0);
  EXPECT_EQ(recorder.keyDown(kVkA), RecordOutcome::Taken);
  for (int repeat = 0; repeat < 20; ++repeat) {
    ticks.advance(33);
    EXPECT_EQ(recorder.keyDown(kVkA), RecordOutcome::Ignored);
  }
  EXPECT_EQ(recorder.keyUp(kVkA), RecordOutcome::Taken);
  EXPECT_EQ(editor.entries(), (Lines{"1 A CODE:8204", "2 A CODE:0204"}));
}

TEST_F(Recording, RepeatOfAKeyStillHeldAfterAnotherIsReleased) {
  // A down, B down, A up, then B repeats: B was pressed once.
  recorder.start(DelayMode::None, 0);
  recorder.keyDown(kVkA);
  recorder.keyDown(kVkB);
  recorder.keyUp(kVkA);
  // Each held key is tracked on its own, so releasing A does not make B's repeats count as new
  // presses.
  EXPECT_EQ(recorder.keyDown(kVkB), RecordOutcome::Ignored);
  EXPECT_EQ(recorder.keyDown(kVkB), RecordOutcome::Ignored);
  recorder.keyUp(kVkB);
  EXPECT_EQ(editor.entries(), (Lines{"1 A CODE:8204", "1 B CODE:8205", "2 A CODE:0204", "2 B CODE:0205"}));
}

TEST_F(Recording, KeysThatAreNotRecorded) {
  recorder.start(DelayMode::Recorded, 0);
  EXPECT_EQ(recorder.keyUp(kVkA), RecordOutcome::Ignored) << "pressed before the recording";
  // kVkUnusable is Ignored on press and on release, so it leaves no line.
  EXPECT_EQ(recorder.keyDown(kVkUnusable), RecordOutcome::Ignored);
  EXPECT_EQ(recorder.keyUp(kVkUnusable), RecordOutcome::Ignored);
  EXPECT_TRUE(editor.entries().empty());
  recorder.stop();
  EXPECT_EQ(recorder.keyDown(kVkA), RecordOutcome::Ignored) << "after the stop";
  EXPECT_TRUE(editor.entries().empty());
}

TEST_F(Recording, KeyHeldBeforeTheStartCountsFromItsFirstRepeat) {
  recorder.start(DelayMode::None, 0);
  // A key already down at start sent no press during the recording, so its first repeat is taken
  // as the press, and later repeats are Ignored like any held key's.
  EXPECT_EQ(recorder.keyDown(kVkA), RecordOutcome::Taken);  // a repeat arriving after the start
  EXPECT_EQ(recorder.keyDown(kVkA), RecordOutcome::Ignored);
  EXPECT_EQ(recorder.keyUp(kVkA), RecordOutcome::Taken);
  EXPECT_EQ(editor.entryCount(), 2);
}

// Fixed mode writes the given 32 ms before every event after the first, whatever the real pause
// was. The 500 ms inside the tap and the gap before the click both give "0 32".
TEST_F(Recording, FixedDelayBeforeEveryEventButTheFirst) {
  recorder.start(DelayMode::Fixed, 32);
  tap(kVkA, 500);
  recorder.mouseDown(MouseButton::Left);
  EXPECT_EQ(editor.lines(), (Lines{"0132", "1 A CODE:8204", "0 32", "2 A CODE:0204", "0 32",
                                   "1 LeftKey CODE:00A1"}));
  expectCountMatchesLines();
}

// A fixed delay of 0 writes no delay lines at all, not "0 0" lines.
TEST_F(Recording, FixedDelayOfZeroGivesNoLines) {
  recorder.start(DelayMode::Fixed, 0);
  tap(kVkA, 500);
  recorder.mouseDown(MouseButton::Left);
  EXPECT_EQ(editor.entries(), (Lines{"1 A CODE:8204", "2 A CODE:0204", "1 LeftKey CODE:00A1"}));
  expectCountMatchesLines();
}

// None mode writes no delay line even for a 3000 ms pause.
TEST_F(Recording, NoDelayModeIgnoresPauses) {
  recorder.start(DelayMode::None, 0);
  tap(kVkA, 3000);
  EXPECT_EQ(editor.lines(), (Lines{"00", "1 A CODE:8204", "2 A CODE:0204"}));
}

TEST_F(Recording, MeasuredPausesBeforeKeysAndButtons) {
  // A pause before a key is capped at one pair, 255 units or 2040 ms, while a pause before a click
  // may take up to five pairs: 60000 ms gives 5 × 2040 = 10200. A pause of 1 to 7 ms still writes
  // "0 0", but a pause of 0 ms writes nothing.
  struct Row {
    const char* what;
    int pauseMs;
    bool mouse;
    Lines delays;
  };
  const std::vector<Row> rows = {
      // The pairs of a click's long pause are listed as one line, as the
      // stored macro reads back.
      {"5 s before a key", 5000, false, {"0 2040"}},
      {"5 s before a click", 5000, true, {"0 5000"}},
      {"1 min before a click", 60000, true, {"0 10200"}},
      {"2041 ms before a click: 2040 stored", 2041, true, {"0 2040"}},
      {"same tick before a key", 0, false, {}},
      {"same tick before a click", 0, true, {}},
      // Pauses are stored in whole 8 ms units.
      {"6 ms before a key", 6, false, {"0 0"}},
      {"340 ms before a key", 340, false, {"0 336"}},
      {"6 ms before a click", 6, true, {"0 0"}},
  };
  for (const auto& row : rows) {
    recorder.start(DelayMode::Recorded, 0);
    recorder.keyDown(kVkF5);
    // The F5 press is the first event and gets no delay, so the row's delay lines stand between it
    // and the second event.
    ticks.advance(static_cast<std::uint64_t>(row.pauseMs));
    row.mouse ? recorder.mouseDown(MouseButton::Right) : recorder.keyUp(kVkF5);
    Lines expected{"1 F5 CODE:823E"};
    expected.insert(expected.end(), row.delays.begin(), row.delays.end());
    expected.push_back(row.mouse ? "1 RightKey CODE:00A2" : "2 F5 CODE:023E");
    EXPECT_EQ(editor.entries(), expected) << row.what;
    expectCountMatchesLines();
  }
}

// A mouse press sets 0x80 in its one byte and its release clears it (A1/21, B0/30), so a click
// uses 2 bytes.
TEST_F(Recording, MouseButtons) {
  const std::pair<MouseButton, Lines> rows[] = {
      {MouseButton::Left, {"1 LeftKey CODE:00A1", "2 LeftKey CODE:0021"}},
      {MouseButton::Right, {"1 RightKey CODE:00A2", "2 RightKey CODE:0022"}},
      {MouseButton::Middle, {"1 MiddleKey CODE:00A4", "2 MiddleKey CODE:0024"}},
      {MouseButton::Forward, {"1 Forward CODE:00A8", "2 Forward CODE:0028"}},
      {MouseButton::Backward, {"1 Backward CODE:00B0", "2 Backward CODE:0030"}},
  };
  for (const auto& [button, lines] : rows) {
    recorder.start(DelayMode::None, 0);
    EXPECT_EQ(recorder.mouseDown(button), RecordOutcome::Taken);
    EXPECT_EQ(recorder.mouseUp(button), RecordOutcome::Taken);
    EXPECT_EQ(editor.entries(), lines);
    EXPECT_EQ(recorder.MacroBytesUsed(), 2);
  }
}

TEST_F(Recording, LeftClicksOnTheRecordButtonAreNotRecorded) {
  recorder.start(DelayMode::None, 0);
  // Being over the record button filters only the left button; the right press below is still
  // taken.
  recorder.setOverRecordButton(true);
  EXPECT_EQ(recorder.mouseDown(MouseButton::Left), RecordOutcome::Ignored);
  EXPECT_EQ(recorder.mouseUp(MouseButton::Left), RecordOutcome::Ignored);
  EXPECT_EQ(recorder.mouseDown(MouseButton::Right), RecordOutcome::Taken);
  recorder.setOverRecordButton(false);
  EXPECT_EQ(recorder.mouseUp(MouseButton::Left), RecordOutcome::Ignored) << "its press was not recorded";
  EXPECT_EQ(editor.entries(), Lines{"1 RightKey CODE:00A2"});
}

// How many key press-release pairs fit: a press needs the budget less the
// reserve (6 bytes without delays, else 12) still free; each key event takes
// 2 bytes and each delay line before it 2 more.
struct RoomRow {
  const char* what;
  int budget;
  DelayMode mode;
  int pairs;
};

class Room : public ::testing::TestWithParam<RoomRow> {};

// Pairs are spaced by 10 ms, which Recorded mode stores as an 8 ms delay line. So Fixed and
// Recorded both add 4 bytes per pair after the first and fit the same 23 pairs.
TEST_P(Room, PairsThatFitThenThePressIsRefused) {
  const RoomRow& row = GetParam();
  SCOPED_TRACE(row.what);
  test::FakeTicks ticks;
  MacroEditor editor(row.budget);
  MacroRecorder recorder(editor, ticks, test::testKeys());
  recorder.start(row.mode, 32);
  for (int pair = 0; pair < row.pairs; ++pair) {
    ticks.advance(10);
    ASSERT_EQ(recorder.keyDown(kVkA), RecordOutcome::Taken) << "pair " << pair + 1;
    ticks.advance(10);
    ASSERT_EQ(recorder.keyUp(kVkA), RecordOutcome::Taken) << "pair " << pair + 1;
  }
  // The snapshot lets the calls after the refusal be shown to change nothing.
  const Lines full = editor.lines();
  ticks.advance(10);
  // With the EEPROM budget of 186 and a reserve of 6, the 46th press starts at 180 bytes, the most
  // a press may start from. The 47th press, at 184, is Refused.
  EXPECT_EQ(recorder.keyDown(kVkA), RecordOutcome::Refused);
  EXPECT_TRUE(recorder.RecorderFull());
  // Nothing more is taken until Stop, and the recording does not stop by itself.
  EXPECT_EQ(recorder.keyUp(kVkA), RecordOutcome::Ignored);
  EXPECT_EQ(recorder.keyDown(kVkB), RecordOutcome::Ignored);
  EXPECT_EQ(recorder.mouseDown(MouseButton::Left), RecordOutcome::Ignored);
  EXPECT_TRUE(recorder.recording());
  EXPECT_EQ(editor.lines(), full);
  // Whichever mode filled it, the recorder's count agrees with the editor's and stays within the
  // budget.
  EXPECT_EQ(recorder.MacroBytesUsed(), editor.contentBytes());
  EXPECT_LE(recorder.MacroBytesUsed(), row.budget);
}

// Fixed adds a 2-byte delay before every event but the very first, so 23 pairs use 23 × 8 − 2 =
// 182 bytes. With a reserve of 12 the last press may start at 174, which is where the 23rd press
// starts.
INSTANTIATE_TEST_SUITE_P(
    Budgets, Room,
    ::testing::Values(RoomRow{"EEPROM without delays: 46 × 4 = 184 bytes", kEepromMacroByteBudget, DelayMode::None, 46},
                      RoomRow{"EEPROM, fixed delays: 23 × 8 - 2 = 182 bytes", kEepromMacroByteBudget, DelayMode::Fixed, 23},
                      RoomRow{"EEPROM, measured delays", kEepromMacroByteBudget, DelayMode::Recorded, 23},
                      RoomRow{"driver without delays: 494 × 4 = 1976 bytes", kDriverMacroByteBudget, DelayMode::None, 494}),
    [](const auto& info) { return std::to_string(info.index); });

// At 180 bytes the C press is the last one let through, and the F5 release is Ignored because its
// press was refused. Held releases are then taken until B's reaches 186. The Shift release,
// finding the budget already met, returns Stopped and ends the recording by itself.
TEST_F(Recording, ReleasesOfHeldKeysAreTakenAfterThePressesRunOut) {
  recorder.start(DelayMode::None, 0);
  for (int pair = 0; pair < 44; ++pair) tap(kVkA);  // 176 bytes
  EXPECT_EQ(recorder.keyDown(kVkShift), RecordOutcome::Taken);  // 178
  EXPECT_EQ(recorder.keyDown(kVkB), RecordOutcome::Taken);      // 180
  EXPECT_EQ(recorder.keyDown(kVkC), RecordOutcome::Taken);      // 182: the last press that fits
  EXPECT_EQ(recorder.keyDown(kVkF5), RecordOutcome::Refused);
  EXPECT_EQ(recorder.keyUp(kVkF5), RecordOutcome::Ignored);
  EXPECT_EQ(recorder.keyUp(kVkC), RecordOutcome::Taken);  // 184
  EXPECT_EQ(recorder.keyUp(kVkB), RecordOutcome::Taken);  // 186: the budget is reached
  EXPECT_EQ(recorder.keyUp(kVkShift), RecordOutcome::Stopped);
  EXPECT_FALSE(recorder.recording());
  EXPECT_EQ(editor.entries().back(), "2 B CODE:0205");
  EXPECT_EQ(recorder.MacroBytesUsed(), kEepromMacroByteBudget);
  expectCountMatchesLines();
}

// A click press is 1 byte, so after 45 pairs it starts at 180 and leaves 181, above the press
// limit, and the right press is Refused. The left release, whose press was taken, is still
// written, and the recording goes on.
TEST_F(Recording, DroppedClickEndsThePressesButNotTheHeldReleases) {
  recorder.start(DelayMode::None, 0);
  for (int pair = 0; pair < 45; ++pair) tap(kVkA);                  // 180 bytes
  EXPECT_EQ(recorder.mouseDown(MouseButton::Left), RecordOutcome::Taken);    // 181
  EXPECT_EQ(recorder.mouseDown(MouseButton::Right), RecordOutcome::Refused);
  EXPECT_TRUE(recorder.RecorderFull());
  EXPECT_EQ(recorder.keyDown(kVkB), RecordOutcome::Ignored);
  EXPECT_EQ(recorder.mouseUp(MouseButton::Right), RecordOutcome::Ignored);
  EXPECT_EQ(recorder.mouseUp(MouseButton::Left), RecordOutcome::Taken);
  EXPECT_EQ(editor.entries().back(), "2 LeftKey CODE:0021");
  EXPECT_TRUE(recorder.recording());
  expectCountMatchesLines();
}

// Twenty-two taps with 10 ms pauses in Recorded mode use 174 bytes, so the click press at 174
// still fits and, with its 2-byte delay, reaches 177. A release is checked against the whole
// budget: 177 + 11 = 188 is past 186, so it is Refused, nothing of it is written and the recorder
// becomes full.
TEST_F(Recording, ReleaseWithLongDelayThatDoesNotFitIsDropped) {
  recorder.start(DelayMode::Recorded, 0);
  for (int pair = 0; pair < 22; ++pair) tap(kVkA, 10);  // 22 × 8 - 2 = 174 bytes
  ticks.advance(10);
  EXPECT_EQ(recorder.mouseDown(MouseButton::Left), RecordOutcome::Taken);  // 177
  ticks.advance(10000);  // five delay lines and the release: 11 bytes
  EXPECT_EQ(recorder.mouseUp(MouseButton::Left), RecordOutcome::Refused);
  EXPECT_TRUE(recorder.RecorderFull());
  EXPECT_EQ(recorder.MacroBytesUsed(), 177);
  expectCountMatchesLines();
}

// Insert recording into A-press, A-release, X movement, with the release selected.
class InsertRecording : public test::RecorderTest {
 protected:
  // Entries count from the first line after the header, so select(1) picks the A release.
  void SetUp() override {
    editor.load({"00", "1 A CODE:8204", "2 A CODE:0204", "3 FB0C"});
    editor.select(1);
  }
};

TEST_F(InsertRecording, KeysGoBeforeOrAfterTheSelectedEntryInOrder) {
  struct Row {
    InsertSide side;
    DelayMode mode;
    Lines entries;
    int selected;
  };
  // Front inserts before the selected entry and Back after it, each new event after the previous
  // one, and the selection follows the last inserted entry. The 40 ms pause gives "0 40" in
  // Recorded mode, and the fixed 50 is stored in 8 ms units as "0 48". The loaded "00" header is
  // kept whatever mode the insert uses.
  const Row rows[] = {
      {InsertSide::Front, DelayMode::None,
       {"1 A CODE:8204", "1 B CODE:8205", "2 B CODE:0205", "2 A CODE:0204", "3 FB0C"}, 2},
      {InsertSide::Back, DelayMode::None,
       {"1 A CODE:8204", "2 A CODE:0204", "1 B CODE:8205", "2 B CODE:0205", "3 FB0C"}, 3},
      {InsertSide::Front, DelayMode::Recorded,
       {"1 A CODE:8204", "1 B CODE:8205", "0 40", "2 B CODE:0205", "2 A CODE:0204", "3 FB0C"}, 3},
      {InsertSide::Back, DelayMode::Fixed,
       {"1 A CODE:8204", "2 A CODE:0204", "1 B CODE:8205", "0 48", "2 B CODE:0205", "3 FB0C"}, 4},
  };
  for (const auto& row : rows) {
    // SetUp runs again so every row starts from the same four loaded lines and the same selection.
    SetUp();
    ASSERT_EQ(recorder.startInsert(row.side, row.mode, 50), InsertStart::Started);
    EXPECT_TRUE(recorder.insertRecording());
    recorder.keyDown(kVkB);
    ticks.advance(40);
    recorder.keyUp(kVkB);
    recorder.stop();
    EXPECT_EQ(editor.entries(), row.entries);
    EXPECT_EQ(editor.header(), "00") << "the header stays";
    EXPECT_EQ(editor.selectedEntry(), row.selected) << "the last inserted entry";
  }
}

// In Recorded mode the 5000 ms before the click stays one "0 5000" line, while the 3000 ms before
// the key release is capped to "0 2040". Front places the five new entries at indexes 1 to 5,
// before the A release; Back places them at 2 to 6.
TEST_F(InsertRecording, AClicksLongPauseIsOneLineAndTheOrderHolds) {
  for (const InsertSide side : {InsertSide::Front, InsertSide::Back}) {
    SetUp();
    ASSERT_EQ(recorder.startInsert(side, DelayMode::Recorded, 0), InsertStart::Started);
    recorder.keyDown(kVkB);
    ticks.advance(5000);
    recorder.mouseDown(MouseButton::Left);
    ticks.advance(3000);
    recorder.keyUp(kVkB);
    recorder.stop();
    const Lines inserted{"1 B CODE:8205", "0 5000", "1 LeftKey CODE:00A1", "0 2040", "2 B CODE:0205"};
    Lines expected{"1 A CODE:8204"};
    if (side == InsertSide::Back) expected.push_back("2 A CODE:0204");
    expected.insert(expected.end(), inserted.begin(), inserted.end());
    if (side == InsertSide::Front) expected.push_back("2 A CODE:0204");
    expected.push_back("3 FB0C");
    EXPECT_EQ(editor.entries(), expected);
    EXPECT_EQ(editor.selectedEntry(), side == InsertSide::Front ? 5 : 6) << "the last inserted entry";
    EXPECT_EQ(recorder.MacroBytesUsed(), editor.contentBytes());
  }
}

// With nothing selected startInsert answers NoSelection. With 93 key entries already using 186
// bytes, the whole EEPROM budget, it answers NoRoom. Neither refusal starts a recording.
TEST_F(InsertRecording, NeedsASelectionAndRoom) {
  editor.select(std::nullopt);
  EXPECT_EQ(recorder.startInsert(InsertSide::Front, DelayMode::None, 0), InsertStart::NoSelection);
  Lines full{"00"};
  for (int pair = 0; pair < 93; ++pair) full.push_back(pair % 2 ? "2 A CODE:0204" : "1 A CODE:8204");
  editor.load(full);  // 186 bytes
  editor.select(0);
  EXPECT_EQ(recorder.startInsert(InsertSide::Front, DelayMode::None, 0), InsertStart::NoRoom);
  EXPECT_FALSE(recorder.recording());
}

// The count starts from the 180 bytes already loaded, so only one more press fits: B starts at 180
// and ends at 184, and the C press is Refused. Back inserts after entry 0, so B lands at indexes 1
// and 2.
TEST_F(InsertRecording, TheMacroPresentBytesCount) {
  Lines lines{"00"};
  for (int pair = 0; pair < 45; ++pair) {
    lines.push_back("1 A CODE:8204");
    lines.push_back("2 A CODE:0204");
  }
  editor.load(lines);  // 180 bytes
  editor.select(0);
  ASSERT_EQ(recorder.startInsert(InsertSide::Back, DelayMode::None, 0), InsertStart::Started);
  EXPECT_EQ(recorder.MacroBytesUsed(), 180);
  tap(kVkB);
  EXPECT_EQ(recorder.keyDown(kVkC), RecordOutcome::Refused);
  EXPECT_EQ(editor.entries()[1], "1 B CODE:8205");
  EXPECT_EQ(editor.entries()[2], "2 B CODE:0205");
  expectCountMatchesLines();
}

}  // namespace
}  // namespace orva
