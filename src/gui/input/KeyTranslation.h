#pragma once
// Keyboard events in the terms of the key table: Qt's key codes become the
// Windows virtual-key codes (VK) the table is keyed by, as a standard PC
// keyboard on a US layout gives them.

class QKeyEvent;

namespace orva::gui {

// The VK of the key `event` reports, 0 for a key without one. The numeric
// pad is told apart from the main block by Qt::KeypadModifier, left and
// right modifiers by the X keysym in nativeVirtualKey() (the undistinguished
// Shift, Ctrl or Alt when it is unknown).
int keyEventToVk(const QKeyEvent& event);

}  // namespace orva::gui
