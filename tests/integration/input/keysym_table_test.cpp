// X keysyms to virtual-key codes. The cases name the keysyms by the X
// headers' names, so a wrong number in the table shows here.
#include <gtest/gtest.h>

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include "core/keys/KeyTable.h"
#include "platform/input/KeysymTable.h"

namespace orva {
namespace {

// One row: an X keysym, held as unsigned long like Xlib's KeySym, and the VK it must give, where 0
// means the table has no row.
struct Case {
  const char* name;
  unsigned long keysym;
  int vk;
};

// Both cases of a letter give one VK (a and A are both 0x41), so Caps Lock does not matter.
// ISO_Level3_Shift and Meta_L fold into Alt's 0x12, and ISO_Left_Tab into Tab's 0x09. Without Num
// Lock, the keypad keysyms KP_End, KP_Begin and KP_Delete give the navigation VKs, while KP_0 to
// KP_9 give 0x60 to 0x69. AudioPlay and AudioPause share 0xB3. The last four rows must give 0.
constexpr Case kCases[] = {
    {"a", XK_a, 0x41},
    {"z", XK_z, 0x5A},
    {"A (Caps Lock)", XK_A, 0x41},
    {"0", XK_0, 0x30},
    {"9", XK_9, 0x39},
    {"F1", XK_F1, 0x70},
    {"F12", XK_F12, 0x7B},
    {"F13", XK_F13, 0x7C},
    {"F24", XK_F24, 0x87},
    {"Shift_L", XK_Shift_L, 0x10},
    {"Shift_R", XK_Shift_R, 0x10},
    {"Control_L", XK_Control_L, 0x11},
    {"Control_R", XK_Control_R, 0x11},
    {"Alt_L", XK_Alt_L, 0x12},
    {"Alt_R", XK_Alt_R, 0x12},
    {"ISO_Level3_Shift", XK_ISO_Level3_Shift, 0x12},
    {"Meta_L", XK_Meta_L, 0x12},
    {"Super_L", XK_Super_L, 0x5B},
    {"Super_R", XK_Super_R, 0x5C},
    {"Caps_Lock", XK_Caps_Lock, 0x14},
    {"Num_Lock", XK_Num_Lock, 0x90},
    {"Scroll_Lock", XK_Scroll_Lock, 0x91},
    {"KP_0", XK_KP_0, 0x60},
    {"KP_9", XK_KP_9, 0x69},
    {"KP_Multiply", XK_KP_Multiply, 0x6A},
    {"KP_Add", XK_KP_Add, 0x6B},
    {"KP_Subtract", XK_KP_Subtract, 0x6D},
    {"KP_Decimal", XK_KP_Decimal, 0x6E},
    {"KP_Divide", XK_KP_Divide, 0x6F},
    {"KP_Enter", XK_KP_Enter, 0x0D},
    {"KP_End (no Num Lock)", XK_KP_End, 0x23},
    {"KP_Begin (no Num Lock)", XK_KP_Begin, 0x0C},
    {"KP_Delete (no Num Lock)", XK_KP_Delete, 0x2E},
    {"Left", XK_Left, 0x25},
    {"Up", XK_Up, 0x26},
    {"Right", XK_Right, 0x27},
    {"Down", XK_Down, 0x28},
    {"Home", XK_Home, 0x24},
    {"End", XK_End, 0x23},
    {"Prior", XK_Prior, 0x21},
    {"Next", XK_Next, 0x22},
    {"Insert", XK_Insert, 0x2D},
    {"Delete", XK_Delete, 0x2E},
    {"Return", XK_Return, 0x0D},
    {"Escape", XK_Escape, 0x1B},
    {"BackSpace", XK_BackSpace, 0x08},
    {"Tab", XK_Tab, 0x09},
    {"ISO_Left_Tab", XK_ISO_Left_Tab, 0x09},
    {"space", XK_space, 0x20},
    {"Print", XK_Print, 0x2C},
    {"Pause", XK_Pause, 0x13},
    {"Menu", XK_Menu, 0x5D},
    {"grave", XK_grave, 0xC0},
    {"minus", XK_minus, 0xBD},
    {"equal", XK_equal, 0xBB},
    {"bracketleft", XK_bracketleft, 0xDB},
    {"bracketright", XK_bracketright, 0xDD},
    {"backslash", XK_backslash, 0xDC},
    {"semicolon", XK_semicolon, 0xBA},
    {"apostrophe", XK_apostrophe, 0xDE},
    {"comma", XK_comma, 0xBC},
    {"period", XK_period, 0xBE},
    {"slash", XK_slash, 0xBF},
    {"AudioMute", XF86XK_AudioMute, 0xAD},
    {"AudioLowerVolume", XF86XK_AudioLowerVolume, 0xAE},
    {"AudioRaiseVolume", XF86XK_AudioRaiseVolume, 0xAF},
    {"AudioNext", XF86XK_AudioNext, 0xB0},
    {"AudioPrev", XF86XK_AudioPrev, 0xB1},
    {"AudioStop", XF86XK_AudioStop, 0xB2},
    {"AudioPlay", XF86XK_AudioPlay, 0xB3},
    {"AudioPause", XF86XK_AudioPause, 0xB3},
    {"Mail", XF86XK_Mail, 0xB4},
    {"AudioMedia", XF86XK_AudioMedia, 0xB5},
    {"Back", XF86XK_Back, 0xA6},
    {"Forward", XF86XK_Forward, 0xA7},
    {"Refresh", XF86XK_Refresh, 0xA8},
    {"Stop", XF86XK_Stop, 0xA9},
    {"Search", XF86XK_Search, 0xAA},
    {"Favorites", XF86XK_Favorites, 0xAB},
    {"HomePage", XF86XK_HomePage, 0xAC},
    {"Launch0", XF86XK_Launch0, 0xB6},
    {"Launch1", XF86XK_Launch1, 0xB7},
    // Keys the table has no row for.
    {"NoSymbol", 0, 0},
    {"eacute", XK_eacute, 0},
    {"less (the 105th key)", XK_less, 0},
    {"Calculator", XF86XK_Calculator, 0},
};

// The lookup takes no Num Lock argument, because X already gives a different keysym for each
// state, such as KP_End in place of KP_1.
TEST(KeysymTable, KeysymsGiveTheirVk) {
  for (const Case& c : kCases) EXPECT_EQ(keysymToVk(c.keysym), c.vk) << c.name;
}

// Whatever the table gives is a key the recorder can name and store.
TEST(KeysymTable, EveryVkItGivesIsARowOfTheKeyTable) {
  // Checks four pages of 256 keysyms each: Latin-1 from 0, the ISO-key page at 0xFE00, the
  // function- and keypad-key page at 0xFF00, and the XF86 page from 0x1008FF00. Keysyms outside
  // these pages go unchecked.
  for (const unsigned long base : {0x0000UL, 0xFE00UL, 0xFF00UL, 0x1008FF00UL}) {
    for (unsigned long keysym = base; keysym < base + 0x100; ++keysym) {
      const int vk = keysymToVk(keysym);
      if (vk == 0) continue;
      // std::hex makes the keysym and the VK in the message print in hex, the way kCases writes
      // them.
      EXPECT_NE(VkToCaptureName(vk), "None") << std::hex << "keysym 0x" << keysym << " vk 0x" << vk;
      EXPECT_NE(VkToCaptureName(vk), "255") << std::hex << "keysym 0x" << keysym << " vk 0x" << vk;
    }
  }
}

}  // namespace
}  // namespace orva
