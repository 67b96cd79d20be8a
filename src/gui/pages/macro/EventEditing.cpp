/*
 * Turns the selected macro line into a dialog of its kind and sends the dialog's answer back to
 * the session's editor. editSelected asks the editor to begin an edit, which yields the line's
 * index and kind, and seeds the dialog from editStartValue. Each confirm callback hands its value
 * to the matching editor call and routes the result through done. Only a Done result runs commit;
 * any other result leaves the macro unsaved.
 */
#include "gui/pages/macro/EventEditing.h"

#include <charconv>

#include "core/macros/MacroEventLine.h"

namespace orva::gui {
namespace {

// The operand byte of a movement or repetition line: its last two hex digits.
int operandOf(const std::string& line) {
  // Stays 0 for lines shorter than two characters, or when the last two characters are not hex and
  // from_chars leaves it untouched; a line ending "3C" gives 60.
  int value = 0;
  if (line.size() < 2) return 0;
  std::from_chars(line.data() + line.size() - 2, line.data() + line.size(), value, 16);
  return value;
}

}  // namespace

int editStartValue(const std::string& line) {
  const std::optional<EditKind> kind = editKindOf(line);
  if (!kind) return 0;
  switch (*kind) {
    case EditKind::Delay: return delayLineMs(line);
    case EditKind::MoveX:
    // The byte is read as signed: "05" gives 5, "FF" gives -1, "80" gives -128.
    case EditKind::MoveY: return static_cast<std::int8_t>(operandOf(line));
    // The byte holds the count less one, so "00" starts the dialog at 1 and "FF" at 256.
    case EditKind::RepeatStart: return operandOf(line) + 1;
    default: return 0;
  }
}

EventEditing::EventEditing(MacroSession& session, const MacroDialogs& dialogs, std::function<void()> commit,
                           QObject* parent)
    : QObject(parent), session_(session), dialogs_(dialogs), commit_(std::move(commit)) {}

void EventEditing::editSelected() {
  const std::optional<EditTarget> target = session_.editor().beginEdit();
  if (!target) return;
  const int start = editStartValue(session_.editor().entries()[target->index]);
  switch (target->kind) {
    case EditKind::Delay:
      dialogs_.delay(start, [this](int ms) { delayConfirmed(ms); });
      return;
    case EditKind::Press:
    case EditKind::Release:
      dialogs_.singleKey(target->kind, [this](const QString& keyText) { keyConfirmed(keyText); });
      return;
    default:
      dialogs_.value(target->kind, start, [this](int value) { valueConfirmed(value); });
      return;
  }
}

void EventEditing::deleteSelected() { done(session_.editor().deleteSelected()); }

void EventEditing::delayConfirmed(int ms) { done(session_.editor().editDelay(ms)); }

void EventEditing::keyConfirmed(const QString& keyText) {
  // An empty key text edits nothing and does not commit.
  if (keyText.isEmpty()) return;
  done(session_.editor().editKey(keyText.toStdString()));
}

void EventEditing::valueConfirmed(int value) { done(session_.editor().editValue(value)); }

void EventEditing::done(EditResult result) {
  if (result == EditResult::Done) commit_();
}

}  // namespace orva::gui
