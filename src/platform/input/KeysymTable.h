#pragma once
// X keysyms to the key table's virtual-key codes (VK), as a standard PC
// keyboard on a US layout gives them. Plain numbers: no X header is needed
// to use it, so it is tested without a display.
//
// The recorder takes Shift, Ctrl and Alt of either side as the
// undistinguished VKs (16, 17, 18), which it stores as modifier bits; the
// two Windows (Super) keys keep their own VKs.

namespace orva {

// 0 for a keysym no key of the table has.
int keysymToVk(unsigned long keysym);

}  // namespace orva
