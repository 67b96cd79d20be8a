/*
 * Runs the macro name field: the constructor shows the starting name already corrected and
 * selected, every later edit goes through correct(), and Confirm emits the name only when
 * MacroNameStrToUnicode accepts it.
 */
#include "gui/dialogs/MacroNameDialog.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <string>

#include "core/macros/MacroName.h"
#include "core/macros/editor/FieldRules.h"
#include "gui/dialogs/DialogFrame.h"

namespace orva::gui {

MacroNameDialog::MacroNameDialog(int languageIndex, const QString& name, QWidget* mainWindow)
    : frame_(new DialogFrame(DialogKind::MacroName, languageIndex, mainWindow)) {
  // Owned by the frame: gone when the frame deletes itself on closing.
  setParent(frame_);
  QLineEdit* field = frame_->field();
  field->setText(name);
  // Corrects the starting name too, before it is selected and before textChanged is connected.
  correct();
  field->selectAll();
  connect(field, &QLineEdit::textChanged, this, &MacroNameDialog::correct);
  connect(frame_, &DialogFrame::confirmed, this, [this] {
    const QString text = frame_->field()->text();
    if (MacroNameStrToUnicode(text.toStdString())) emit confirmed(text);
  });
}

void MacroNameDialog::open() { frame_->open(); }

void MacroNameDialog::correct() {
  QLineEdit* field = frame_->field();
  const std::u16string typed = field->text().toStdU16String();
  const std::u16string kept = correctMacroName(typed);
  if (kept == typed) return;
  // The cursor moves back by the number of code units dropped: cursor 5 in 5 typed units with 4
  // kept gives 4; std::max keeps it from going below 0, and the blocker stops setText from calling
  // correct() again.
  const int cursor = field->cursorPosition() - static_cast<int>(typed.size() - kept.size());
  const QSignalBlocker quiet(field);
  field->setText(QString::fromStdU16String(kept));
  field->setCursorPosition(std::max(0, cursor));
}

}  // namespace orva::gui
