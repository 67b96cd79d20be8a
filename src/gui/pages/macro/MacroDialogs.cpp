#include "gui/pages/macro/MacroDialogs.h"

namespace orva::gui {

// The name, delay, value and single-key dialogs are not in this build yet:
// each opener is left empty and the page tells the user so. Wiring one is
// a function here that makes the dialog, connects its `confirmed` signal
// to the callback and calls open().
MacroDialogs programMacroDialogs(QWidget* /*parent*/, std::function<int()> /*language*/) { return {}; }

}  // namespace orva::gui
