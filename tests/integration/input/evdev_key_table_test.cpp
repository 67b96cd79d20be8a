// Linux input event codes to virtual-key codes and mouse buttons.
#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include "core/keys/KeyTable.h"
#include "platform/input/EvdevKeyTable.h"

namespace orva {
namespace {

// One row: a Linux input event code, the Num Lock state it is looked up with, and the VK the table
// must give, where 0 means the table has no row for the code.
struct Case {
  const char* name;
  int code;
  bool numLock;
  int vk;
};

// The keypad shares VKs with the navigation block: keypad 7 gives 0x67 with Num Lock but 0x24,
// Home's VK, without it. Left and right Shift, Ctrl and Alt fold into one VK each, but the Windows
// keys stay apart as 0x5B and 0x5C. BTN_LEFT is in the same code space as the keys, yet it gives
// 0.
constexpr Case kCases[] = {
    {"A", KEY_A, false, 0x41},
    {"Q", KEY_Q, false, 0x51},
    {"M", KEY_M, false, 0x4D},
    {"Z", KEY_Z, false, 0x5A},
    {"1", KEY_1, false, 0x31},
    {"0", KEY_0, false, 0x30},
    {"F1", KEY_F1, false, 0x70},
    {"F10", KEY_F10, false, 0x79},
    {"F11", KEY_F11, false, 0x7A},
    {"F12", KEY_F12, false, 0x7B},
    {"F13", KEY_F13, false, 0x7C},
    {"F24", KEY_F24, false, 0x87},
    {"left Shift", KEY_LEFTSHIFT, false, 0x10},
    {"right Shift", KEY_RIGHTSHIFT, false, 0x10},
    {"left Ctrl", KEY_LEFTCTRL, false, 0x11},
    {"right Ctrl", KEY_RIGHTCTRL, false, 0x11},
    {"left Alt", KEY_LEFTALT, false, 0x12},
    {"right Alt", KEY_RIGHTALT, false, 0x12},
    {"left Windows", KEY_LEFTMETA, false, 0x5B},
    {"right Windows", KEY_RIGHTMETA, false, 0x5C},
    {"keypad 7 with Num Lock", KEY_KP7, true, 0x67},
    {"keypad 7 without", KEY_KP7, false, 0x24},
    {"keypad 0 with Num Lock", KEY_KP0, true, 0x60},
    {"keypad 0 without", KEY_KP0, false, 0x2D},
    {"keypad 5 without", KEY_KP5, false, 0x0C},
    {"keypad . with Num Lock", KEY_KPDOT, true, 0x6E},
    {"keypad . without", KEY_KPDOT, false, 0x2E},
    {"keypad *", KEY_KPASTERISK, false, 0x6A},
    {"keypad +", KEY_KPPLUS, true, 0x6B},
    {"keypad Enter", KEY_KPENTER, false, 0x0D},
    {"Home", KEY_HOME, false, 0x24},
    {"End", KEY_END, false, 0x23},
    {"Page Up", KEY_PAGEUP, false, 0x21},
    {"Page Down", KEY_PAGEDOWN, false, 0x22},
    {"Insert", KEY_INSERT, false, 0x2D},
    {"Delete", KEY_DELETE, false, 0x2E},
    {"Left", KEY_LEFT, false, 0x25},
    {"Down", KEY_DOWN, false, 0x28},
    {"grave", KEY_GRAVE, false, 0xC0},
    {"minus", KEY_MINUS, false, 0xBD},
    {"backslash", KEY_BACKSLASH, false, 0xDC},
    {"apostrophe", KEY_APOSTROPHE, false, 0xDE},
    {"slash", KEY_SLASH, false, 0xBF},
    {"mute", KEY_MUTE, false, 0xAD},
    {"play/pause", KEY_PLAYPAUSE, false, 0xB3},
    {"next track", KEY_NEXTSONG, false, 0xB0},
    {"browser back", KEY_BACK, false, 0xA6},
    {"mail", KEY_MAIL, false, 0xB4},
    {"105th key: no row", KEY_102ND, false, 0},
    {"power: no row", KEY_POWER, false, 0},
    {"a mouse button is no key", BTN_LEFT, false, 0},
};

// Each row is looked up with its own Num Lock state, and a failure prints the row's name.
TEST(EvdevKeyTable, CodesGiveTheirVk) {
  for (const Case& c : kCases) EXPECT_EQ(evdevKeyToVk(c.code, c.numLock), c.vk) << c.name;
}

// Sweeps every code from 0 to KEY_MAX in both Num Lock states and skips the 0 that means no row.
// Any other VK must have a key-table name other than "None" or "255", so the evdev table can never
// give a VK the recorder cannot name.
TEST(EvdevKeyTable, EveryVkItGivesIsARowOfTheKeyTable) {
  for (int code = 0; code <= KEY_MAX; ++code) {
    for (const bool numLock : {false, true}) {
      const int vk = evdevKeyToVk(code, numLock);
      if (vk == 0) continue;
      EXPECT_NE(VkToCaptureName(vk), "None") << "code " << code << " vk " << vk;
      EXPECT_NE(VkToCaptureName(vk), "255") << "code " << code << " vk " << vk;
    }
  }
}

// Only the five buttons map: BTN_SIDE is Backward and BTN_EXTRA is Forward. Another button code
// such as BTN_TASK, or a key code, gives nullopt.
TEST(EvdevKeyTable, MouseButtons) {
  EXPECT_EQ(evdevButton(BTN_LEFT), MouseButton::Left);
  EXPECT_EQ(evdevButton(BTN_RIGHT), MouseButton::Right);
  EXPECT_EQ(evdevButton(BTN_MIDDLE), MouseButton::Middle);
  EXPECT_EQ(evdevButton(BTN_SIDE), MouseButton::Backward);
  EXPECT_EQ(evdevButton(BTN_EXTRA), MouseButton::Forward);
  EXPECT_EQ(evdevButton(BTN_TASK), std::nullopt);
  EXPECT_EQ(evdevButton(KEY_A), std::nullopt);
}

}  // namespace
}  // namespace orva
