#pragma once
// Linux input event codes (KEY_*, BTN_*) in the terms of the recorder: the
// key table's virtual-key codes (VK) as a standard PC keyboard gives them,
// and the five mouse buttons a macro can hold.
//
// Shift, Ctrl and Alt of either side become the undistinguished VKs (16,
// 17, 18), which the recorder stores as modifier bits, as the X11 backend
// delivers them.

#include <optional>

#include "core/macros/MacroEventLine.h"

namespace orva {

// 0 for a code no key of the table has. The numeric pad gives digits with
// Num Lock on and the navigation keys without it.
int evdevKeyToVk(int code, bool numLock);

// BTN_LEFT, BTN_RIGHT, BTN_MIDDLE, BTN_SIDE (backward), BTN_EXTRA (forward).
std::optional<MouseButton> evdevButton(int code);

}  // namespace orva
