#include "gui/dialogs/ValueDialog.h"

#include <QtGlobal>

namespace orva::gui {
namespace {

NumberFieldRule ruleFor(EditKind kind) {
  const auto rule = valueFieldRule(kind);
  // Delays and keys have dialogs of their own; the macro page never opens
  // this one for them.
  if (!rule) qFatal("value dialog opened for a line of kind %d", static_cast<int>(kind));
  return *rule;
}

}  // namespace

ValueDialog::ValueDialog(int languageIndex, EditKind kind, int value, QWidget* mainWindow)
    : NumberDialog(DialogKind::Value, languageIndex, ruleFor(kind), value, mainWindow) {}

}  // namespace orva::gui
