#pragma once
// The buttons as named settings: what a value such as "Right Click",
// "Ctrl+A", a library macro's name or "010200" gives a button, and the value
// `show` prints for a button so that `set` gives it back.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/macros/MacroRecord.h"
#include "core/session/KeyNames.h"
#include "core/session/ParameterState.h"

namespace orva {

// The library macro of that name, if any.
using LibraryMacroLookup = std::function<std::optional<MacroRecord>(std::string_view name)>;

// What the named settings need besides the working copy.
struct SettingsContext {
  KeyNaming naming;                 // English texts and gun key scripts; slot names come from the working copy
  LibraryMacroLookup libraryMacro;  // unset: no library macros
};

// Gives button `button` (0..8) of `profile` (1, 2) the function `value`
// names: six hex digits, a function's name as the window shows it, or a
// library macro's name, which goes to a device slot as the window assigns
// it. Empty when done; else why not (the window's message when the profile
// would lose its last left click), with nothing changed.
std::string assignButton(EditableSettings& state, int profile, int button, std::string_view value,
                         const SettingsContext& context);

// The value of a button as `show` prints it: its name when the name leads
// back to the same function, else its code.
std::string buttonValue(const EditableSettings& state, int profile, int button, const std::string& name,
                        const SettingsContext& context);

}  // namespace orva
