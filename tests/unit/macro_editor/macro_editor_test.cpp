// Editing, deleting and inserting events, with the selection that follows.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/macros/editor/EntryText.h"
#include "core/macros/editor/MacroBudget.h"
#include "core/macros/editor/MacroEditor.h"
#include "recorder_fixture.h"

namespace orva {
namespace {

using Lines = std::vector<std::string>;

// Key lines read "<kind> <name> CODE:<hex>" with kind 1 for a press and 2 for a release. For these
// keys the press code has 0x80 set in its first byte, for example 82 against 02.
const std::string kPressA = "1 A CODE:8204";
const std::string kReleaseA = "2 A CODE:0204";
const std::string kPressB = "1 B CODE:8205";
const std::string kReleaseB = "2 B CODE:0205";

// Puts the header "10" in front of the entries, so entry indexes start at 0 after the header. The
// selection is applied only after loading.
MacroEditor editorWith(const Lines& entries, std::optional<int> selected) {
  MacroEditor editor(kEepromMacroByteBudget);
  Lines lines{"10"};
  lines.insert(lines.end(), entries.begin(), entries.end());
  editor.load(lines);
  editor.select(selected);
  return editor;
}

struct DeleteRow {
  const char* what;
  Lines before;
  int selected;
  Lines after;
  std::optional<int> selectedAfter;
};

// Deleting removes the selected entry together with its partner press or release, found by name,
// and delays left side by side merge into one. The selection moves to the entry just before the
// removed one. For example, deleting the release at 4 also removes the press at 1, so release B
// moves from 3 to 2 and is selected. Deleting the last entry leaves no selection.
TEST(DeleteEvent, TakesThePartnerAndSelectsTheEntryBefore) {
  const DeleteRow rows[] = {
      {"a delay", {kPressA, "0 100", kReleaseA}, 1, {kPressA, kReleaseA}, 0},
      {"a press whose release follows three events later",
       {"0 16", kPressA, kPressB, "0 48", kReleaseB, kReleaseA}, 1, {"0 16", kPressB, "0 48", kReleaseB}, 0},
      {"a release takes its press; the selection moves two up",
       {"3 FB0C", kPressA, kPressB, kReleaseB, kReleaseA}, 4, {"3 FB0C", kPressB, kReleaseB}, 2},
      {"a release right after its press", {"3 FB0C", kPressA, kReleaseA, "5 FA01"}, 2, {"3 FB0C", "5 FA01"}, 0},
      {"a release whose press was deleted earlier", {kPressB, kReleaseA, kReleaseB}, 1, {kPressB, kReleaseB}, 0},
      {"a press without a release", {kReleaseB, kPressA}, 1, {kReleaseB}, 0},
      {"a press pressed again before its release", {kPressA, kPressA, kReleaseA}, 0, {kPressA, kReleaseA}, 0},
      {"a release of a key released twice", {kPressA, kReleaseA, kReleaseA}, 2, {kPressA, kReleaseA}, 1},
      {"mouse buttons pair by name",
       {"1 LeftKey CODE:00A1", "0 24", "2 LeftKey CODE:0021"}, 2, {"0 24"}, 0},
      {"a key without a name does not pair with delays",
       {"1  CODE:8287", "0 16", "2  CODE:0287"}, 0, {"0 16"}, 0},
      {"the first entry", {"0 96", "3 FB0C"}, 0, {"3 FB0C"}, 0},
      // The macro reads back with the delays on both sides as one.
      {"an event between two delays", {"0 96", "3 FB0C", "0 48", kPressA}, 1, {"0 144", kPressA}, 0},
      {"a key between delays, its release after them",
       {"3 FB0C", "0 96", kPressA, "0 48", kReleaseA, "5 FA01"}, 2, {"3 FB0C", "0 144", "5 FA01"}, 1},
      {"the last remaining entry", {"3 FB0C"}, 0, {}, std::nullopt},
      {"a movement", {kPressA, "4 FBFB", kReleaseA}, 1, {kPressA, kReleaseA}, 0},
  };
  for (const auto& row : rows) {
    MacroEditor editor = editorWith(row.before, row.selected);
    EXPECT_EQ(editor.deleteSelected(), EditResult::Done) << row.what;
    EXPECT_EQ(editor.entries(), row.after) << row.what;
    EXPECT_EQ(editor.selectedEntry(), row.selectedAfter) << row.what;
    EXPECT_EQ(editor.header(), "10") << row.what;
  }
}

// Without a selection, nothing is removed and NoSelection is returned.
TEST(DeleteEvent, NothingWithoutASelection) {
  MacroEditor editor = editorWith({kPressA, kReleaseA}, std::nullopt);
  EXPECT_EQ(editor.deleteSelected(), EditResult::NoSelection);
  EXPECT_EQ(editor.entryCount(), 2);
}

// beginEdit reports the selected index and an edit kind taken from the line's first digit: 3 or 4
// means X, 5 or 6 means Y, and 7 means repetition start.
TEST(EditEvent, KindFollowsTheFirstDigit) {
  const std::pair<const char*, EditKind> rows[] = {
      {"0 100", EditKind::Delay},  {"1 A CODE:8204", EditKind::Press}, {"2 A CODE:0204", EditKind::Release},
      {"3 FB0C", EditKind::MoveX}, {"4 FBFB", EditKind::MoveX},       {"5 FA01", EditKind::MoveY},
      {"6 FA80", EditKind::MoveY}, {"7 FD04", EditKind::RepeatStart},
  };
  for (const auto& [line, kind] : rows) {
    MacroEditor editor = editorWith({kPressB, line}, 1);
    const auto target = editor.beginEdit();
    ASSERT_TRUE(target) << line;
    EXPECT_EQ(target->index, 1);
    EXPECT_EQ(target->kind, kind) << line;
  }
}

// confirm plays the dialog's confirmation, result is what it returns, and after is the line
// expected in place of the edited one.
struct EditRow {
  std::string line;
  std::function<EditResult(MacroEditor&)> confirm;
  EditResult result;
  std::string after;  // the line after the dialog confirmed
};

TEST(EditEvent, DialogResultReplacesTheLineInPlace) {
  // Delays round down to 8 ms, so 250 gives 248. A movement's sign picks the kind digit, with the
  // value stored as one two's-complement byte: -5 gives "4 FBFB" and 12 gives "3 FB0C". A
  // repetition start stores its count minus one, so 255 gives FE and 1 gives 00. Out-of-range
  // values, lowercase hex and key text lacking a CODE part are refused.
  const EditRow rows[] = {
      // A delay is stored, and listed, in whole 8 ms units.
      {"0 96", [](MacroEditor& e) { return e.editDelay(250); }, EditResult::Done, "0 248"},
      {"0 96", [](MacroEditor& e) { return e.editDelay(7); }, EditResult::Done, "0 0"},
      {"0 5000", [](MacroEditor& e) { return e.editDelay(2040); }, EditResult::Done, "0 2040"},
      {kPressA, [](MacroEditor& e) { return e.editKey("F5 CODE:823E"); }, EditResult::Done, "1 F5 CODE:823E"},
      {kReleaseA, [](MacroEditor& e) { return e.editKey("F5 CODE:023E"); }, EditResult::Done, "2 F5 CODE:023E"},
      {"3 FB0C", [](MacroEditor& e) { return e.editValue(-5); }, EditResult::Done, "4 FBFB"},
      {"4 FBFB", [](MacroEditor& e) { return e.editValue(12); }, EditResult::Done, "3 FB0C"},
      {"4 FBFB", [](MacroEditor& e) { return e.editValue(0); }, EditResult::Done, "3 FB00"},
      {"5 FA01", [](MacroEditor& e) { return e.editValue(-128); }, EditResult::Done, "6 FA80"},
      {"6 FA80", [](MacroEditor& e) { return e.editValue(127); }, EditResult::Done, "5 FA7F"},
      {"7 FD04", [](MacroEditor& e) { return e.editValue(255); }, EditResult::Done, "7 FDFE"},
      {"7 FD04", [](MacroEditor& e) { return e.editValue(1); }, EditResult::Done, "7 FD00"},
      // Refused results leave the line as it was.
      {"0 96", [](MacroEditor& e) { return e.editDelay(2041); }, EditResult::OutOfRange, "0 96"},
      {"0 96", [](MacroEditor& e) { return e.editDelay(-1); }, EditResult::OutOfRange, "0 96"},
      {"0 96", [](MacroEditor& e) { return e.editValue(5); }, EditResult::NotEditable, "0 96"},
      {"3 FB0C", [](MacroEditor& e) { return e.editValue(128); }, EditResult::OutOfRange, "3 FB0C"},
      {"5 FA0C", [](MacroEditor& e) { return e.editValue(-129); }, EditResult::OutOfRange, "5 FA0C"},
      {"7 FD04", [](MacroEditor& e) { return e.editValue(0); }, EditResult::OutOfRange, "7 FD04"},
      {"7 FD04", [](MacroEditor& e) { return e.editValue(256); }, EditResult::OutOfRange, "7 FD04"},
      {kPressA, [](MacroEditor& e) { return e.editKey(""); }, EditResult::BadKeyText, kPressA},
      {kPressA, [](MacroEditor& e) { return e.editKey("F5"); }, EditResult::BadKeyText, kPressA},
      {kPressA, [](MacroEditor& e) { return e.editKey("F5 CODE:82e3"); }, EditResult::BadKeyText, kPressA},
      {kPressA, [](MacroEditor& e) { return e.editDelay(100); }, EditResult::NotEditable, kPressA},
  };
  for (const auto& row : rows) {
    MacroEditor editor = editorWith({kPressB, row.line, kReleaseB}, 1);
    ASSERT_TRUE(editor.beginEdit()) << row.line;
    editor.select(2);  // the dialog does not block the list
    EXPECT_EQ(row.confirm(editor), row.result) << row.line << " to " << row.after;
    EXPECT_EQ(editor.entries(), (Lines{kPressB, row.after, kReleaseB})) << row.line;
    if (row.result == EditResult::Done) {
      EXPECT_EQ(editor.selectedEntry(), 1) << row.line;
    }
  }
}

struct KeyEditRow {
  const char* what;
  Lines before;
  int edited;
  std::string keyText;  // what the single-key dialog hands over
  Lines after;
};

// An edited press takes its release along and the other way round, the
// partner found as deleting finds it: no key is left held by the macro.
TEST(EditEvent, AKeyTakesItsPartnerAlong) {
  const std::string pressH = "1 H CODE:820B";
  const std::string releaseH = "2 H CODE:020B";
  const KeyEditRow rows[] = {
      {"a press, H to X", {pressH, "0 96", releaseH}, 0, "X CODE:821B", {"1 X CODE:821B", "0 96", "2 X CODE:021B"}},
      {"a release, H to X", {pressH, "0 96", releaseH}, 2, "X CODE:021B", {"1 X CODE:821B", "0 96", "2 X CODE:021B"}},
      {"a press whose release follows other keys", {kPressA, kPressB, kReleaseB, kReleaseA}, 0, "F5 CODE:823E",
       {"1 F5 CODE:823E", kPressB, kReleaseB, "2 F5 CODE:023E"}},
      {"the inner key of two", {kPressA, kPressB, kReleaseB, kReleaseA}, 2, "C CODE:0206",
       {kPressA, "1 C CODE:8206", "2 C CODE:0206", kReleaseA}},
      {"a mouse button becomes a key", {"1 LeftKey CODE:00A1", "0 24", "2 LeftKey CODE:0021"}, 0, "A CODE:8204",
       {kPressA, "0 24", kReleaseA}},
      {"a modifier becomes a key", {"1 Shift CODE:8102", kPressA, kReleaseA, "2 Shift CODE:0102"}, 3,
       "Ctrl CODE:02E0", {"1 Ctrl CODE:82E0", kPressA, kReleaseA, "2 Ctrl CODE:02E0"}},
      {"a press without a release", {kReleaseB, kPressA}, 1, "C CODE:8206", {kReleaseB, "1 C CODE:8206"}},
      {"a press pressed again before its release", {kPressA, kPressA, kReleaseA}, 0, "C CODE:8206",
       {"1 C CODE:8206", kPressA, kReleaseA}},
      {"a release whose press is gone", {kPressB, kReleaseA, kReleaseB}, 1, "C CODE:0206",
       {kPressB, "2 C CODE:0206", kReleaseB}},
  };
  for (const auto& row : rows) {
    MacroEditor editor = editorWith(row.before, row.edited);
    ASSERT_TRUE(editor.beginEdit()) << row.what;
    EXPECT_EQ(editor.editKey(row.keyText), EditResult::Done) << row.what;
    EXPECT_EQ(editor.entries(), row.after) << row.what;
    EXPECT_EQ(editor.selectedEntry(), row.edited) << row.what;
  }
}

// -5 is stored as the byte FB under kind 4 and listed as "X-Axis", two spaces, then -5.
TEST(EditEvent, XMovementEditedToMinusFiveReadsMinusFive) {
  MacroEditor editor = editorWith({"3 FB0C"}, 0);
  editor.beginEdit();
  ASSERT_EQ(editor.editValue(-5), EditResult::Done);
  EXPECT_EQ(editor.entries()[0], "4 FBFB");
  EXPECT_EQ(entryText(editor.entries()[0]), "X-Axis  -5");
}

// beginEdit gives nothing without a selection or on a repetition end. If the edited line is
// deleted while its dialog is open, the later confirmation returns NotEditable and changes
// nothing.
TEST(EditEvent, NothingToEdit) {
  EXPECT_FALSE(editorWith({kPressA}, std::nullopt).beginEdit()) << "no selection";
  EXPECT_FALSE(editorWith({"8 00FC"}, 0).beginEdit()) << "a repetition end has no value";
  MacroEditor editor = editorWith({"0 96", kPressA}, 0);
  ASSERT_TRUE(editor.beginEdit());
  editor.deleteSelected();  // the edited line went away while its dialog was open
  EXPECT_EQ(editor.editDelay(50), EditResult::NotEditable);
  EXPECT_EQ(editor.entries(), Lines{kPressA});
}

// action and value are what the insert panel confirms, and entries and selected are the list and
// selection expected afterwards.
struct InsertRow {
  InsertAction action;
  int value;
  Lines entries;
  int selected;
};

TEST(InsertPanel, ActionsPlaceTheirLineBeforeOrAfterTheSelectedEvent) {
  // Front inserts before the selected release at index 1 and Back after it, and the new line
  // becomes selected. A delay of 50 is stored as 48. KeyFront with value 0 leaves the list and
  // selection as they were. The panel closes on every successful confirmation.
  const InsertRow rows[] = {
      {InsertAction::DelayFront, 50, {kPressA, "0 48", kReleaseA}, 1},
      {InsertAction::DelayBack, 56, {kPressA, kReleaseA, "0 56"}, 2},
      {InsertAction::XAxisFront, -5, {kPressA, "4 FBFB", kReleaseA}, 1},
      {InsertAction::XAxisBack, 12, {kPressA, kReleaseA, "3 FB0C"}, 2},
      {InsertAction::YAxisFront, 7, {kPressA, "5 FA07", kReleaseA}, 1},
      {InsertAction::YAxisBack, -1, {kPressA, kReleaseA, "6 FAFF"}, 2},
      {InsertAction::KeyFront, 0, {kPressA, kReleaseA}, 1},
  };
  for (const auto& row : rows) {
    MacroEditor editor = editorWith({kPressA, kReleaseA}, 1);
    ASSERT_EQ(editor.openInsertPanel(), EditResult::Done);
    EXPECT_EQ(editor.confirmInsert(row.action, row.value), EditResult::Done);
    EXPECT_EQ(editor.entries(), row.entries) << static_cast<int>(row.action);
    EXPECT_EQ(editor.selectedEntry(), row.selected) << static_cast<int>(row.action);
    EXPECT_FALSE(editor.insertPanelOpen());
  }
}

// A delay inserted in front of entry 0 becomes entry 0 and stays selected.
TEST(InsertPanel, DelayBeforeTheFirstEventBecomesTheFirstEntry) {
  MacroEditor editor = editorWith({kPressA, kReleaseA}, 0);
  editor.openInsertPanel();
  ASSERT_EQ(editor.confirmInsert(InsertAction::DelayFront, 50), EditResult::Done);
  EXPECT_EQ(entryText(editor.entries()[0]), "48 ms") << "50 ms is stored as 6 units of 8 ms";
  EXPECT_EQ(editor.selectedEntry(), 0);
}

// A delay inserted on either side of a delay merges into it: 96 + 48 = 144, with the merged line
// selected.
TEST(InsertPanel, ADelayBesideADelayBecomesOne) {
  for (const InsertAction action : {InsertAction::DelayFront, InsertAction::DelayBack}) {
    MacroEditor editor = editorWith({kPressA, "0 96", kReleaseA}, 1);
    editor.openInsertPanel();
    ASSERT_EQ(editor.confirmInsert(action, 50), EditResult::Done);
    EXPECT_EQ(editor.entries(), (Lines{kPressA, "0 144", kReleaseA}));
    EXPECT_EQ(editor.selectedEntry(), 1);
  }
  // Room counts the merged delay: a full macro still takes a delay beside
  // one of its delays below 2040 ms.
  Lines full{"0 96"};
  // One 2-byte delay plus 92 key lines of 2 bytes each gives 186 bytes. Merging keeps the delay at
  // 2 bytes, so the size stays 186 and the insert fits.
  for (int pair = 0; pair < 92; ++pair) full.push_back(pair % 2 ? kReleaseA : kPressA);  // 186 bytes
  MacroEditor fullEditor = editorWith(full, 0);
  fullEditor.openInsertPanel();
  EXPECT_EQ(fullEditor.confirmInsert(InsertAction::DelayBack, 48), EditResult::Done);
  EXPECT_EQ(fullEditor.entries()[0], "0 144");
}

// OutOfRange results leave the panel open so the value can be corrected.
TEST(InsertPanel, RefusedInsertsKeepThePanelOpen) {
  MacroEditor editor = editorWith({kPressA, kReleaseA}, 1);
  editor.openInsertPanel();
  EXPECT_EQ(editor.confirmInsert(InsertAction::XAxisBack, 128), EditResult::OutOfRange);
  EXPECT_EQ(editor.confirmInsert(InsertAction::DelayBack, 2041), EditResult::OutOfRange);
  EXPECT_TRUE(editor.insertPanelOpen());

  Lines full;
  // 93 key lines of 2 bytes make 186 bytes with no delay to merge into. A separate 2-byte delay
  // would exceed the EEPROM budget, so NoRoom is returned and nothing is added.
  for (int pair = 0; pair < 93; ++pair) full.push_back(pair % 2 ? kReleaseA : kPressA);  // 186 bytes
  MacroEditor fullEditor = editorWith(full, 0);
  fullEditor.openInsertPanel();
  EXPECT_EQ(fullEditor.confirmInsert(InsertAction::DelayFront, 50), EditResult::NoRoom);
  EXPECT_EQ(fullEditor.entryCount(), 93);

  EXPECT_EQ(editorWith({kPressA}, std::nullopt).openInsertPanel(), EditResult::NoSelection);
}

// RecorderTest supplies the editor, the recorder and tap used below.
class InsertCancel : public test::RecorderTest {};

// Cancelling an insert restores the lines and selection as they were when the panel opened. That
// drops the two entries the tap of B recorded and closes the panel.
TEST_F(InsertCancel, BringsBackTheMacroAndSelectionWithoutTheRecordedKeys) {
  editor.load({"10", kPressA, "0 96", kReleaseA});
  editor.select(2);
  const Lines before = editor.lines();
  ASSERT_EQ(editor.openInsertPanel(), EditResult::Done);
  ASSERT_EQ(recorder.startInsert(InsertSide::Front, DelayMode::None, 0), InsertStart::Started);
  tap(test::kVkB);
  recorder.stop();
  ASSERT_EQ(editor.entryCount(), 5);
  editor.cancelInsert();
  EXPECT_EQ(editor.lines(), before);
  EXPECT_EQ(editor.selectedEntry(), 2);
  EXPECT_FALSE(editor.insertPanelOpen());
}

// The icon number equals the line's first digit from 0 to 8. An unknown digit gives no icon, and
// an empty line gives empty text.
TEST(EntryText, WhatEachLineKindShows) {
  const std::tuple<const char*, const char*, int> rows[] = {
      {"0 100", "100 ms", 0},
      {"1 A CODE:8204", "A", 1},
      {"2 Left Windows CODE:0108", "Left Windows", 2},
      {"1 LeftKey CODE:00A1", "LeftKey", 1},
      {"3 FB0C", "X-Axis  12", 3},
      {"4 FB80", "X-Axis  -128", 4},
      {"5 FA7F", "Y-Axis  127", 5},
      {"6 FAFF", "Y-Axis  -1", 6},
      {"7 FD04", "Rep-Start  5", 7},
      {"8 00FC", "Rep-Stop", 8},
  };
  for (const auto& [line, text, icon] : rows) {
    EXPECT_EQ(entryText(line), text) << line;
    EXPECT_EQ(entryIcon(line), icon) << line;
  }
  EXPECT_FALSE(entryIcon("9 x"));
  EXPECT_EQ(entryText(""), "");
}

// EntryWords replaces the fixed words for delays, axes, repetition and the left and backward
// buttons. A button without a given word keeps its line name, and keyboard keys always keep
// theirs.
TEST(EntryText, InTheWordsOfTheLanguageShown) {
  EntryWords words;
  words.ms = "мс";
  words.xAxis = "Ось X";
  words.yAxis = "Ось Y";
  words.repeatStart = "Начало повтора";
  words.repeatStop = "Конец повтора";
  words.left = "Левая кнопка";
  words.backward = "Назад";
  const std::pair<const char*, const char*> rows[] = {
      {"0 96", "96 мс"},
      {"3 FB0C", "Ось X  12"},
      {"6 FAFF", "Ось Y  -1"},
      {"7 FD04", "Начало повтора  5"},
      {"8 00FC", "Конец повтора"},
      {"1 LeftKey CODE:00A1", "Левая кнопка"},
      {"2 LeftKey CODE:0021", "Левая кнопка"},
      {"2 Backward CODE:0030", "Назад"},
      {"1 RightKey CODE:00A2", "RightKey"},  // no word given: the line's name
      {"1 A CODE:8204", "A"},                  // keys keep their names
  };
  for (const auto& [line, text] : rows) EXPECT_EQ(entryText(line, words), text) << line;
}

// After each save the page reads the events back as the library holds
// them; an edit whose dialog is still open goes on.
TEST(MacroEditorLines, ReadBackKeepsTheSelectionAndAnOpenEdit) {
  // readBack swaps in the library's own wording, such as "Left Shift", while keeping the header,
  // the selection and the edit in progress. When fewer events come back, the selection is pulled
  // inside the list: selecting 2 with one entry left gives 0.
  MacroEditor editor = editorWith({"1 Shift CODE:82E1", "0 96", "2 Shift CODE:02E1"}, 1);
  ASSERT_TRUE(editor.beginEdit());
  editor.readBack({"1 Left Shift CODE:82E1", "0 96", "2 Left Shift CODE:02E1"});
  EXPECT_EQ(editor.header(), "10");
  EXPECT_EQ(editor.selectedEntry(), 1);
  EXPECT_EQ(editor.editDelay(200), EditResult::Done);
  EXPECT_EQ(editor.entries(), (Lines{"1 Left Shift CODE:82E1", "0 200", "2 Left Shift CODE:02E1"}));
  // Fewer events read back (some did not fit): the selection stays inside.
  editor.select(2);
  editor.readBack({"1 Left Shift CODE:82E1"});
  EXPECT_EQ(editor.selectedEntry(), 0);
}

// A header-only macro has no entries, so select(0) selects nothing. clear removes the header as
// well.
TEST(MacroEditorLines, EmptyMacroHasNoLines) {
  MacroEditor editor(kEepromMacroByteBudget);
  editor.load({"00"});
  EXPECT_EQ(editor.lines(), Lines{"00"});
  EXPECT_EQ(editor.entryCount(), 0);
  editor.select(0);
  EXPECT_FALSE(editor.selectedEntry()) << "no entry to select";
  editor.clear();
  EXPECT_TRUE(editor.lines().empty());
}

}  // namespace
}  // namespace orva
