#pragma once
// The pages' own sentences that are made of more than one text: the hint
// line's word on the desktop's pointer settings (applied to the running
// desktop, only kept by the program, or not taken and why), why the aim
// slider cannot be used yet, and the fire key's pause in milliseconds.

#include <QString>

#include "core/skin/LanguageTable.h"
#include "core/system/PointerSettings.h"
#include "platform/pointer/SystemPointer.h"

namespace orva::gui {

// The hint of one setting after `write`, in language 1..3.
QString pointerSettingHint(const PointerWrite& write, PointerSetting setting, int language);

// A line for the hint while some setting was not applied or the values
// could not be kept; empty when all went well.
QString pointerProblemHint(const PointerWrite& write, int language);

// The hint of the aim slider while no button is an aim key, in language
// 1..3; it names the menu entries from `texts` ("Special Keys", "AIM").
QString noAimKeyHint(int language, const LanguageTable& texts);

// "= 128 ms" for a pause of `steps` × 8 ms, in language 1..3.
QString pauseMilliseconds(int steps, int language);

}  // namespace orva::gui
