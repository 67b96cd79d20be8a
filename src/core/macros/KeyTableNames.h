#pragma once
// The key table as the macro codec and recorder ask for it: capture names
// by virtual key, keyboard usages and their names.

#include "core/macros/KeyLookup.h"
#include "core/macros/MacroCodec.h"

namespace orva {

MacroKeyNames keyTableMacroNames();
KeyLookup keyTableLookup();

}  // namespace orva
