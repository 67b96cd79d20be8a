#pragma once
// The fire page's own words, which the language tables lack: why a phase
// field cannot be changed, and what the page is for.

#include <QString>

namespace orva::gui {

// The hint of a field whose event fire macro `fireMacro` (1..10) lacks (a
// block made by hand or damaged), in language 1..3.
QString missingEventHint(int fireMacro, int language);

// What the page does, beside it, in language 1..3.
QString fireGuide(int language);

}  // namespace orva::gui
