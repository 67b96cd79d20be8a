/*
 * Holds the macro editor's state: a header line, the event entries after it, the selected entry,
 * the entry a dialog is editing, and a snapshot taken when the insert panel opens. Loading,
 * inserting, replacing and deleting end in settle. settle rewrites each run of consecutive delays
 * into the lines its stored total reads back as, and moves the selection and the edit target to
 * where their lines landed. An edit starts with beginEdit, which remembers the selected entry and
 * its kind; editDelay, editKey and editValue then first check that this entry is still there.
 * Panel insertions are measured against budget_ before they happen, and cancelInsert restores the
 * snapshot.
 */
#include "core/macros/editor/MacroEditor.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "core/macros/MacroEventLine.h"
#include "core/macros/MacroOptions.h"
#include "core/macros/editor/DelayLines.h"
#include "core/macros/editor/EntryText.h"
#include "core/macros/editor/FieldRules.h"
#include "core/macros/editor/LineBytes.h"

namespace orva {

namespace {

constexpr std::string_view kCodeMark = " CODE:";
constexpr std::size_t kCodeDigits = 4;

bool isKeyLine(std::optional<EditKind> kind) { return kind == EditKind::Press || kind == EditKind::Release; }

bool isKeyText(std::string_view text) {
  // Key text must end in " CODE:" and four digits from 0-9 or uppercase A-F, such as "A
  // CODE:8204".
  if (text.size() < kCodeMark.size() + kCodeDigits) return false;
  const std::string_view code = text.substr(text.size() - kCodeDigits);
  const bool hexDigits = std::all_of(code.begin(), code.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
  });
  return hexDigits && text.substr(text.size() - kCodeDigits - kCodeMark.size(), kCodeMark.size()) == kCodeMark;
}

std::uint8_t hexValue(std::string_view two) {
  // Only uppercase hex digits are handled, which isKeyText has already checked.
  const auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
  return static_cast<std::uint8_t>(digit(two[0]) * 16 + digit(two[1]));
}

// The key text of the other half of a key: the same name, its code as a
// press (bit 7 of the event byte set) or a release (clear). A mouse button
// is one byte after "00", a key the event byte and its operand.
std::string partnerKeyText(std::string_view keyText, EditKind partnerKind) {
  const std::string_view code = keyText.substr(keyText.size() - kCodeDigits);
  const bool oneByte = code.substr(0, 2) == "00";
  std::uint8_t event = hexValue(oneByte ? code.substr(2, 2) : code.substr(0, 2));
  // For example, release code "0081" becomes "0001" for its partner, and press code "0204" becomes
  // "8204" with the operand byte kept.
  event = partnerKind == EditKind::Press ? (event | 0x80) : (event & 0x7F);
  const std::string partnerCode = oneByte ? "00" + hexByte(event) : hexByte(event) + std::string(code.substr(2, 2));
  return std::string(keyText.substr(0, keyText.size() - kCodeDigits)) + partnerCode;
}

std::string keyLineOf(EditKind kind, std::string_view keyText) {
  return (kind == EditKind::Press ? "1 " : "2 ") + std::string(keyText);
}

std::optional<std::string> moveLineFor(EditKind kind, int value) {
  // Values outside -128..127 give no line; a negative value is stored as its two's-complement
  // byte, so -5 becomes 0xFB.
  if (value < kMoveFieldRule.minimum || value > kMoveFieldRule.maximum) return std::nullopt;
  return moveLine(kind == EditKind::MoveX ? kEventMoveX : kEventMoveY, static_cast<std::uint8_t>(value));
}

}  // namespace

void MacroEditor::load(const std::vector<std::string>& lines) {
  // The first line is the header and the rest are entries; empty input leaves an empty header and
  // no entries.
  header_ = lines.empty() ? std::string() : lines.front();
  entries_.assign(lines.empty() ? lines.end() : lines.begin() + 1, lines.end());
  selected_.reset();
  edited_.reset();
  beforeInsert_.reset();
  settle();
}

void MacroEditor::settle() {
  SettledEntries settled = settleDelays(entries_);
  // When settling changes nothing, the selection and the edit target keep their indices.
  if (settled.entries == entries_) return;
  const auto moved = [&](std::optional<int> index) -> std::optional<int> {
    // An index outside the mapping, or a missing one, maps to nothing.
    if (!index || *index < 0 || *index >= static_cast<int>(settled.indexOf.size())) return std::nullopt;
    return settled.indexOf[*index];
  };
  selected_ = moved(selected_);
  if (edited_) {
    const std::optional<int> index = moved(edited_->index);
    // The edit target follows its line and keeps its kind; a delay merged into a neighbour is
    // still a delay, so the edit can go on.
    edited_ = index ? std::optional<EditTarget>(EditTarget{*index, edited_->kind}) : std::nullopt;
  }
  entries_ = std::move(settled.entries);
}

void MacroEditor::readBack(std::vector<std::string> entries) {
  // Unlike settle, this does not remap indices: it only pulls a selection past the end back to the
  // last entry and drops an edit target past the end.
  entries_ = settleDelays(entries).entries;
  if (selected_ && *selected_ >= entryCount()) {
    selected_ = entries_.empty() ? std::nullopt : std::optional(entryCount() - 1);
  }
  if (edited_ && edited_->index >= entryCount()) edited_.reset();
}

void MacroEditor::startOver(std::string header) {
  load({});
  header_ = std::move(header);
}

std::vector<std::string> MacroEditor::lines() const {
  // With an empty header there is no macro to give, so nothing is returned, not even the entries.
  if (header_.empty()) return {};
  std::vector<std::string> all{header_};
  all.insert(all.end(), entries_.begin(), entries_.end());
  return all;
}

int MacroEditor::contentBytes() const { return contentByteCount(entries_); }

void MacroEditor::select(std::optional<int> entry) {
  selected_ = (entry && *entry >= 0 && *entry < entryCount()) ? entry : std::nullopt;
}

int MacroEditor::insertEntry(int index, std::string line) {
  std::vector<std::string> lines;
  lines.push_back(std::move(line));
  return insertEntries(index, std::move(lines));
}

int MacroEditor::insertEntries(int index, std::vector<std::string> lines) {
  // An out-of-range index puts the lines at the nearer end of the list.
  index = std::clamp(index, 0, entryCount());
  if (lines.empty()) return index;
  const int last = index + static_cast<int>(lines.size()) - 1;
  entries_.insert(entries_.begin() + index, std::make_move_iterator(lines.begin()),
                  std::make_move_iterator(lines.end()));
  selected_ = last;
  edited_.reset();
  // settle may merge an inserted delay with its neighbours; for example, 100 ms inserted after a
  // 200 ms delay becomes one line of 296 ms (96 + 200) at the earlier delay's index, and that
  // index is returned.
  settle();
  return selected_.value_or(last);
}

std::optional<EditTarget> MacroEditor::beginEdit() {
  edited_.reset();
  if (!selected_) return std::nullopt;
  // A selected line that editKindOf cannot classify leaves no edit target.
  if (const auto kind = editKindOf(entries_[*selected_])) edited_ = EditTarget{*selected_, *kind};
  return edited_;
}

// The dialogs do not block the list, so the remembered entry is checked again
// when a dialog confirms.
bool MacroEditor::editedStillThere() const {
  // A deletion, a readBack or an insertion can shift or remove the remembered line, or put a line
  // of another kind at its index.
  return edited_ && edited_->index < entryCount() && editKindOf(entries_[edited_->index]) == edited_->kind;
}

EditResult MacroEditor::replaceEdited(std::string line) {
  // Callers check editedStillThere first, so the index is valid here.
  entries_[edited_->index] = std::move(line);
  selected_ = edited_->index;
  settle();
  return EditResult::Done;
}

EditResult MacroEditor::editDelay(int ms) {
  if (!editedStillThere() || edited_->kind != EditKind::Delay) return EditResult::NotEditable;
  if (ms < 0 || ms > kMaxDelayPairMs) return EditResult::OutOfRange;
  return replaceEdited(delayLine(ms));
}

EditResult MacroEditor::editKey(std::string_view keyText) {
  if (!editedStillThere() || !isKeyLine(edited_->kind)) return EditResult::NotEditable;
  if (!isKeyText(keyText)) return EditResult::BadKeyText;
  // The partner as it is now, found before the edited line changes its name.
  if (const std::optional<int> partner = partnerOf(edited_->index)) {
    const EditKind partnerKind = edited_->kind == EditKind::Press ? EditKind::Release : EditKind::Press;
    // The partner keeps its own press or release sense but takes the new name and code;
    // replaceEdited then settles both changes at once.
    entries_[*partner] = keyLineOf(partnerKind, partnerKeyText(keyText, partnerKind));
  }
  return replaceEdited(keyLineOf(edited_->kind, keyText));
}

EditResult MacroEditor::editValue(int value) {
  if (!editedStillThere()) return EditResult::NotEditable;
  switch (edited_->kind) {
    case EditKind::MoveX:
    case EditKind::MoveY: {
      auto line = moveLineFor(edited_->kind, value);
      return line ? replaceEdited(std::move(*line)) : EditResult::OutOfRange;
    }
    case EditKind::RepeatStart:
      // The count byte holds passes - 1, and 0xFF means endless: 0 passes has no form.
      if (value < kMinRepeatCount || value > kMaxRepeatCount) return EditResult::OutOfRange;
      // For example, 5 passes is stored as the byte 4.
      return replaceEdited(repeatStartLine(static_cast<std::uint8_t>(value - 1)));
    default:
      return EditResult::NotEditable;
  }
}

// A press pairs with the next release of the same key, a release with the
// previous press; another press (or release) of that key on the way means
// the line has no partner.
std::optional<int> MacroEditor::partnerOf(int index) const {
  const auto kind = editKindOf(entries_[index]);
  if (!isKeyLine(kind)) return std::nullopt;
  const std::string name = lineKeyName(entries_[index]);
  const int step = kind == EditKind::Press ? 1 : -1;
  // Non-key lines and keys of other names are skipped; in "1 A", "1 A", "2 A" the first press
  // meets another press first and so has no partner.
  for (int i = index + step; i >= 0 && i < entryCount(); i += step) {
    const auto other = editKindOf(entries_[i]);
    if (!isKeyLine(other) || lineKeyName(entries_[i]) != name) continue;
    return other != kind ? std::optional<int>(i) : std::nullopt;
  }
  return std::nullopt;
}

EditResult MacroEditor::deleteSelected() {
  if (!selected_) return EditResult::NoSelection;
  const int index = *selected_;
  const auto partner = partnerOf(index);
  const int first = partner ? std::min(index, *partner) : index;
  const int last = partner ? std::max(index, *partner) : index;
  // The later line goes first, so the earlier index still points at the right line.
  entries_.erase(entries_.begin() + last);
  if (first != last) entries_.erase(entries_.begin() + first);
  // The entry that stood before the deleted one; with a press above it, that
  // entry has moved up one more place.
  const int before = (partner && *partner < index) ? index - 2 : index - 1;
  // For example, deleting a release at 5 whose press is at 2 leaves the entry that stood at 4 at
  // index 3.
  selected_ = entries_.empty() ? std::nullopt : std::optional<int>(std::max(before, 0));
  edited_.reset();
  // The delays on both sides of what went may now stand together.
  settle();
  return EditResult::Done;
}

EditResult MacroEditor::openInsertPanel() {
  if (!selected_) return EditResult::NoSelection;
  // Whatever the insert recording places after this can be undone by cancelInsert.
  beforeInsert_ = Snapshot{header_, entries_, selected_};
  return EditResult::Done;
}

EditResult MacroEditor::insertBeside(bool after, std::string line) {
  if (!selected_) return EditResult::NoSelection;
  // A front insert goes at the selected index and pushes the selected entry down; a back insert
  // goes just after it.
  const int index = *selected_ + (after ? 1 : 0);
  // What the macro would hold, its delays settled: a delay beside another merges.
  std::vector<std::string> wouldBe = entries_;
  wouldBe.insert(wouldBe.begin() + index, line);
  // The settled form is measured because delays that merge take fewer lines than they would side
  // by side.
  if (contentByteCount(settleDelays(wouldBe).entries) > budget_) return EditResult::NoRoom;
  insertEntry(index, std::move(line));
  return EditResult::Done;
}

EditResult MacroEditor::confirmInsert(InsertAction action, int value) {
  EditResult result = EditResult::Done;
  switch (action) {
    case InsertAction::DelayFront:
    case InsertAction::DelayBack:
      result = (value < 0 || value > kMaxDelayPairMs)
                   ? EditResult::OutOfRange
                   : insertBeside(action == InsertAction::DelayBack, delayLine(value));
      break;
    case InsertAction::KeyFront:
    case InsertAction::KeyBack:
      break;  // the insert recording has placed the keys already
    case InsertAction::XAxisFront:
    case InsertAction::XAxisBack:
    case InsertAction::YAxisFront:
    case InsertAction::YAxisBack: {
      const bool x = action == InsertAction::XAxisFront || action == InsertAction::XAxisBack;
      auto line = moveLineFor(x ? EditKind::MoveX : EditKind::MoveY, value);
      const bool after = action == InsertAction::XAxisBack || action == InsertAction::YAxisBack;
      result = line ? insertBeside(after, std::move(*line)) : EditResult::OutOfRange;
      break;
    }
  }
  // The snapshot is kept after a failure, so cancelInsert can still undo a recording placed before
  // it.
  if (result == EditResult::Done) beforeInsert_.reset();
  return result;
}

void MacroEditor::cancelInsert() {
  if (!beforeInsert_) return;
  // The restored entries are not settled again; they are taken back as they were when the panel
  // opened.
  header_ = std::move(beforeInsert_->header);
  entries_ = std::move(beforeInsert_->entries);
  selected_ = beforeInsert_->selected;
  edited_.reset();
  beforeInsert_.reset();
}

}  // namespace orva
