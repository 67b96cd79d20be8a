#pragma once
// Picks the input capture that works on this machine.

#include <memory>
#include <string>

#include "platform/input/InputCapture.h"

namespace orva {

// X11 XInput2 when `display` (nullptr: $DISPLAY) opens and has XInput2 2.0
// (also under XWayland); else evdev when a keyboard or mouse in
// `deviceFolder` can be read; else a capture whose start() fails and whose
// why() names the fixes of both.
std::unique_ptr<InputCapture> makeInputCapture(const char* display = nullptr,
                                               const std::string& deviceFolder = "/dev/input");

}  // namespace orva
