#pragma once
// The advanced page's own words, which the language tables lack: why the
// aim slider cannot be used yet, and the pause between shots in
// milliseconds.

#include <QString>

#include "core/skin/LanguageTable.h"

namespace orva::gui {

// The hint of the aim slider while no button is an aim key, in language
// 1..3; it names the menu entries from `texts` ("Special Keys", "AIM").
QString noAimKeyHint(int language, const LanguageTable& texts);

// "= 128 ms" for a pause of `steps` × 8 ms, in language 1..3.
QString pauseMilliseconds(int steps, int language);

}  // namespace orva::gui
