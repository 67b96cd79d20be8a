#include "gui/dialogs/NumberDialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <string>

#include "gui/dialogs/MessageDialog.h"
#include "gui/texts/WindowTexts.h"

namespace orva::gui {
namespace {

// Whether a key press types a character. Keys that do not (arrows, Delete,
// Backspace, Enter, Tab, Escape, Ctrl+V) are left to the field and the frame.
bool typesText(const QString& text) { return !text.isEmpty() && text.front().isPrint(); }

}  // namespace

NumberDialog::NumberDialog(DialogKind kind, int languageIndex, const NumberFieldRule& rule, int value,
                           QWidget* mainWindow)
    : frame_(new DialogFrame(kind, languageIndex, mainWindow)), languageIndex_(languageIndex), rule_(rule) {
  // Owned by the frame: gone when the frame deletes itself on closing.
  setParent(frame_);
  QLineEdit* field = frame_->field();
  field->installEventFilter(this);
  field->setText(QString::number(value));
  correct();
  // Typing replaces the number shown.
  field->selectAll();
  // Clear empties the field, which this turns into the rule's empty value.
  connect(field, &QLineEdit::textChanged, this, &NumberDialog::correct);
  connect(frame_, &DialogFrame::confirmed, this, &NumberDialog::confirm);
}

void NumberDialog::open() { frame_->open(); }

bool NumberDialog::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  if (!typesText(text)) return false;
  // Refused keys are swallowed; what is accepted may still be corrected.
  return text.size() != 1 || !acceptsKey(rule_, text.front().unicode());
}

void NumberDialog::correct() {
  QLineEdit* field = frame_->field();
  const QString corrected = QString::fromStdString(correctField(rule_, field->text().toStdString()));
  if (corrected == field->text()) return;
  const QSignalBlocker quiet(field);
  field->setText(corrected);
}

void NumberDialog::confirm() {
  const QString text = frame_->field()->text();
  if (const auto value = fieldValue(text.toStdString())) {
    emit confirmed(*value);
    return;
  }
  frame_->keepOpen();
  // Confirm found no number in the field.
  RefreshFormMessagDialog(windowText(WindowText::NotANumber, languageIndex_).arg(text), languageIndex_, frame_);
}

}  // namespace orva::gui
