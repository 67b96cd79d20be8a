#pragma once
// What the hint line says of the desktop's pointer settings: for each of
// them whether the last change was applied to the running desktop, only
// kept by the program, or not taken and why; and, after Apply, the one
// line that says what went wrong, if anything did.

#include <QString>

#include "core/system/PointerSettings.h"
#include "platform/pointer/SystemPointer.h"

namespace orva::gui {

// The hint of one setting after `write`, in language 1..3.
QString pointerSettingHint(const PointerWrite& write, PointerSetting setting, int language);

// A line for the hint while some setting was not applied or the values
// could not be kept; empty when all went well.
QString pointerProblemHint(const PointerWrite& write, int language);

}  // namespace orva::gui
