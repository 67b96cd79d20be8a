#pragma once
// Why the macro library refused a change, an import or an export, in the
// user's language; the file's own problem (naming it, in the system's
// words) stays as the detail.

#include <QString>

#include "core/macros/MacroLibrary.h"

namespace orva::gui {

// Empty for a result that is done or told by a language key of its own
// (nothing selected, a name taken, a full library).
QString libraryResultText(const MacroLibraryResult& result, int language);

}  // namespace orva::gui
