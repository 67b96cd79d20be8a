#pragma once
// The value dialog ("Input Value"): the movement of an X or Y line
// (-128..127) or the count of a repetition line (0..255), as the kind of
// the line being edited says.

#include "core/macros/editor/EditKind.h"
#include "gui/dialogs/NumberDialog.h"

namespace orva::gui {

class ValueDialog : public NumberDialog {
  Q_OBJECT

 public:
  // `kind` is MoveX, MoveY or RepeatStart; `value` is shown to start from.
  // Hidden until open().
  ValueDialog(int languageIndex, EditKind kind, int value, QWidget* mainWindow);
};

}  // namespace orva::gui
