/*
 * Turns key and mouse-button changes into macro lines and hands them to the MacroEditor, either
 * after its last entry or beside the selected entry. A press goes through press, then record; a
 * release goes straight to record. record builds the delay lines since the previous event, checks
 * their byte cost with the event's against the editor's budget, and place puts them in with
 * insertEntries. begin resets the state these calls share (bytes used, the full flag, the last
 * event time, the held keys and buttons), so start or startInsert must run before any event is
 * taken.
 */
#include "core/macros/editor/MacroRecorder.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "core/keys/KeyTable.h"
#include "core/macros/editor/DelayLines.h"
#include "core/macros/editor/LineBytes.h"
#include "core/macros/editor/MacroBudget.h"

namespace orva {

namespace {

// Pairs a virtual-key code with the bit its modifier event carries.
struct ModifierKey {
  int vk;
  std::uint8_t bit;
};

// Modifiers are stored as modifier events, every other key by its usage.
constexpr std::array<ModifierKey, 5> kModifierKeys{{
    {kVkControl, 0x01},
    {kVkShift, 0x02},
    {kVkAlt, 0x04},
    {kVkLeftWindows, 0x08},
    {kVkRightWindows, 0x80},
}};

// Linear search of the five modifiers; nullopt means the key is stored as an ordinary key event by
// its usage.
std::optional<std::uint8_t> modifierBit(int vk) {
  for (const auto& key : kModifierKeys) {
    if (key.vk == vk) return key.bit;
  }
  return std::nullopt;
}

std::uint8_t buttonEvent(MouseButton button, bool pressed) {
  return static_cast<std::uint8_t>(kMouseButtonFlag | static_cast<std::uint8_t>(button) |
                                   (pressed ? kMouseButtonPressed : 0));
}

}  // namespace

MacroRecorder::MacroRecorder(MacroEditor& editor, const TickSource& ticks, KeyLookup keys)
    : editor_(editor), ticks_(ticks), keys_(std::move(keys)) {}

// reserve_ is room a press must leave under the budget; only press checks it, not record, so
// releases can use it. Clearing the held sets makes releases of keys pressed before this point
// count as unrecorded and be ignored.
void MacroRecorder::begin(DelayMode mode, int fixedDelayMs, int bytesUsed) {
  recording_ = true;
  delayMode_ = mode;
  fixedDelayMs_ = fixedDelayMs;
  reserve_ = pressReserve(mode);
  MacroBytesUsed_ = bytesUsed;
  RecorderFull_ = false;
  LastEventTime_.reset();
  heldKeys_.clear();
  heldButtons_.clear();
}

// InsertPosition_ is reset before begin so that place appends, and the byte count restarts at zero
// because startOver dropped the events.
void MacroRecorder::start(DelayMode mode, int fixedDelayMs) {
  editor_.startOver(headerLine(mode, fixedDelayMs));
  InsertPosition_.reset();
  begin(mode, fixedDelayMs, 0);
}

// The macro's present bytes count as used, so a macro already at or over the budget refuses an
// insert; InsertPosition_ starts at the selected index and place moves it along.
InsertStart MacroRecorder::startInsert(InsertSide side, DelayMode mode, int fixedDelayMs) {
  const auto selected = editor_.selectedEntry();
  if (!selected) return InsertStart::NoSelection;
  const int used = editor_.contentBytes();
  if (used >= editor_.byteBudget()) return InsertStart::NoRoom;
  InsertPosition_ = *selected;
  insertSide_ = side;
  begin(mode, fixedDelayMs, used);
  return InsertStart::Started;
}

// The held sets and RecorderFull_ stay as they are until the next begin.
void MacroRecorder::stop() {
  recording_ = false;
  InsertPosition_.reset();
  LastEventTime_.reset();
}

// captureName gives the line's name either way; only the event byte and its value differ between a
// modifier (its bit) and any other key (its usage).
std::string MacroRecorder::keyLine(int vk, bool pressed) const {
  const std::string name = keys_.captureName(vk);
  if (const auto bit = modifierBit(vk)) {
    return keyEventLine(pressed, name, pressed ? kEventModifierDown : kEventModifierUp, *bit);
  }
  return keyEventLine(pressed, name, pressed ? kEventKeyDown : kEventKeyUp, keys_.usage(vk));
}

// The key is marked held only when Taken, so a Refused or Stopped press also makes its later
// release ignored.
RecordOutcome MacroRecorder::keyDown(int vk) {
  if (!recording_ || keys_.captureName(vk) == kUnusableKeyName || heldKeys_.contains(vk)) {
    return RecordOutcome::Ignored;
  }
  const RecordOutcome outcome = press(Source::Keyboard, keyLine(vk, true));
  if (outcome == RecordOutcome::Taken) heldKeys_.insert(vk);
  return outcome;
}

// erase returns 0 for a key whose press was never recorded; the key leaves the held set even when
// record then fails.
RecordOutcome MacroRecorder::keyUp(int vk) {
  if (!recording_ || heldKeys_.erase(vk) == 0) return RecordOutcome::Ignored;
  return record(Source::Keyboard, keyLine(vk, false));
}

RecordOutcome MacroRecorder::mouseDown(MouseButton button) {
  if (!recording_ || (button == MouseButton::Left && OverRecordButton_)) return RecordOutcome::Ignored;
  // Buttons do not repeat: a second down without an up (its up was on the
  // record button) is a new press.
  const RecordOutcome outcome = press(Source::Mouse, mouseButtonLine(buttonEvent(button, true)));
  if (outcome == RecordOutcome::Taken) heldButtons_.insert(button);
  return outcome;
}

// Releases skip press, so a full recorder still records them as long as their bytes fit the
// budget.
RecordOutcome MacroRecorder::mouseUp(MouseButton button) {
  if (!recording_ || (button == MouseButton::Left && OverRecordButton_) || heldButtons_.erase(button) == 0) {
    return RecordOutcome::Ignored;
  }
  return record(Source::Mouse, mouseButtonLine(buttonEvent(button, false)));
}

// Once full, presses are ignored without further change. Example: budget 1000, reserve 20: at 981
// bytes used the press is Refused and the recorder is full; at 980 it goes on to record.
RecordOutcome MacroRecorder::press(Source source, const std::string& eventLine) {
  if (RecorderFull_) return RecordOutcome::Ignored;
  if (MacroBytesUsed_ > editor_.byteBudget() - reserve_) {
    RecorderFull_ = true;
    return RecordOutcome::Refused;
  }
  return record(source, eventLine);
}

// No delay before the first event of a recording or in DelayMode::None. Recorded mode measures
// from the last taken event, giving 0 if the clock reads earlier and capping at the int maximum.
std::vector<std::string> MacroRecorder::delayLinesBefore(Source source, std::uint64_t now) const {
  if (!LastEventTime_ || delayMode_ == DelayMode::None) return {};
  int ms = fixedDelayMs_;
  if (delayMode_ == DelayMode::Recorded) {
    const std::uint64_t elapsed = now > *LastEventTime_ ? now - *LastEventTime_ : 0;
    ms = static_cast<int>(std::min<std::uint64_t>(elapsed, std::numeric_limits<int>::max()));
  }
  // In the form they are stored and read back, so that the list shows from
  // the start what the library will hold.
  return source == Source::Keyboard ? storedKeyDelayLines(ms) : storedMouseDelayLines(ms);
}

// A failed event leaves LastEventTime_ unchanged, so the next delay still counts from the last
// taken event. Example: 990 bytes used, budget 1000, delay and event lines costing 12: 1002
// exceeds the budget.
RecordOutcome MacroRecorder::record(Source source, const std::string& eventLine) {
  const std::uint64_t now = ticks_.nowMs();
  std::vector<std::string> lines = delayLinesBefore(source, now);
  lines.push_back(eventLine);
  int cost = 0;
  for (const auto& line : lines) cost += lineByteCount(line);
  // The budget is never passed: a key event that does not fit ends the
  // recording, a mouse event that does not fit fills the recorder up.
  if (MacroBytesUsed_ + cost > editor_.byteBudget()) {
    if (source == Source::Keyboard) {
      stop();
      return RecordOutcome::Stopped;
    }
    RecorderFull_ = true;
    return RecordOutcome::Refused;
  }
  place(std::move(lines));
  MacroBytesUsed_ += cost;
  LastEventTime_ = now;
  return RecordOutcome::Taken;
}

void MacroRecorder::place(std::vector<std::string> lines) {
  if (!InsertPosition_) {
    editor_.insertEntries(editor_.entryCount(), std::move(lines));
    return;
  }
  // The next lines go right after these: before the selected entry (which
  // moved down) or after the last inserted one.
  const bool back = insertSide_ == InsertSide::Back;
  // Front inserts at the selected index, pushing that entry down; Back inserts after it. Example,
  // selected 4: Front places lines at 4 and, if the last lands at 5, the next go at 6, still just
  // before the entry, now at 6. Back places them at 5 and, with the last at 6, the next at 7.
  const int last = editor_.insertEntries(*InsertPosition_ + (back ? 1 : 0), std::move(lines));
  InsertPosition_ = back ? last : last + 1;
}

}  // namespace orva
