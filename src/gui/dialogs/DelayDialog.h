#pragma once
// The delay dialog ("Input Delay Time"): a delay of 0..2040 milliseconds for
// a macro line or a fire-macro step.

#include "gui/dialogs/NumberDialog.h"

namespace orva::gui {

class DelayDialog : public NumberDialog {
  Q_OBJECT

 public:
  // Shows `milliseconds` to start from. Hidden until open().
  DelayDialog(int languageIndex, int milliseconds, QWidget* mainWindow)
      : NumberDialog(DialogKind::EditTime, languageIndex, kDelayFieldRule, milliseconds, mainWindow) {}
};

}  // namespace orva::gui
