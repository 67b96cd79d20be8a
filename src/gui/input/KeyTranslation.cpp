#include "gui/input/KeyTranslation.h"

#include <QKeyEvent>

#include <cstdint>
#include <span>

namespace orva::gui {
namespace {

struct KeyVk {
  int key;
  int vk;
};

// Qt keys whose VK is not found by a range below. Shifted punctuation and
// shifted digits give the VK of their key on a US layout.
constexpr KeyVk kKeys[] = {
    {Qt::Key_Escape, 0x1B},
    {Qt::Key_Tab, 0x09},
    {Qt::Key_Backtab, 0x09},  // Tab with Shift
    {Qt::Key_Backspace, 0x08},
    {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},  // the numeric pad's Enter has no VK of its own
    {Qt::Key_Space, 0x20},
    {Qt::Key_CapsLock, 0x14},
    {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Print, 0x2C},
    {Qt::Key_SysReq, 0x2C},  // Print Screen with Alt
    {Qt::Key_Pause, 0x13},
    {Qt::Key_Menu, 0x5D},
    {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},
    {Qt::Key_Home, 0x24},
    {Qt::Key_End, 0x23},
    {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},
    {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},
    {Qt::Key_Clear, 0x0C},  // numeric pad 5 without Num Lock
    {Qt::Key_Select, 0x29},
    {Qt::Key_Help, 0x2F},
    // Modifiers whose keysym told no side; AltGr is the right Alt.
    {Qt::Key_Shift, 0x10},
    {Qt::Key_Control, 0x11},
    {Qt::Key_Alt, 0x12},
    {Qt::Key_AltGr, 0xA5},
    {Qt::Key_Meta, 0x5B},
    {Qt::Key_Super_L, 0x5B},
    {Qt::Key_Super_R, 0x5C},
    {Qt::Key_ParenRight, 0x30},
    {Qt::Key_Exclam, 0x31},
    {Qt::Key_At, 0x32},
    {Qt::Key_NumberSign, 0x33},
    {Qt::Key_Dollar, 0x34},
    {Qt::Key_Percent, 0x35},
    {Qt::Key_AsciiCircum, 0x36},
    {Qt::Key_Ampersand, 0x37},
    {Qt::Key_Asterisk, 0x38},
    {Qt::Key_ParenLeft, 0x39},
    {Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},
    {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},
    {Qt::Key_Less, 0xBC},
    {Qt::Key_Minus, 0xBD},
    {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},
    {Qt::Key_Greater, 0xBE},
    {Qt::Key_Slash, 0xBF},
    {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_BraceLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},
    {Qt::Key_Bar, 0xDC},
    {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},
    {Qt::Key_QuoteDbl, 0xDE},
    // Browser, media and launch keys, as Qt names them on Windows.
    {Qt::Key_Back, 0xA6},
    {Qt::Key_Forward, 0xA7},
    {Qt::Key_Refresh, 0xA8},
    {Qt::Key_Stop, 0xA9},
    {Qt::Key_Search, 0xAA},
    {Qt::Key_Favorites, 0xAB},
    {Qt::Key_HomePage, 0xAC},
    {Qt::Key_VolumeMute, 0xAD},
    {Qt::Key_VolumeDown, 0xAE},
    {Qt::Key_VolumeUp, 0xAF},
    {Qt::Key_MediaNext, 0xB0},
    {Qt::Key_MediaPrevious, 0xB1},
    {Qt::Key_MediaStop, 0xB2},
    {Qt::Key_MediaPlay, 0xB3},
    {Qt::Key_MediaTogglePlayPause, 0xB3},
    {Qt::Key_LaunchMail, 0xB4},
    {Qt::Key_LaunchMedia, 0xB5},
    {Qt::Key_Launch0, 0xB6},
    {Qt::Key_Launch1, 0xB7},
};

// Keys of the numeric pad whose VK differs from the main block's key of the
// same Qt key (its digits are counted from kVkNumpad0). Without Num Lock
// its keys are the navigation keys and get theirs, as on Windows.
constexpr KeyVk kKeypadKeys[] = {
    {Qt::Key_Asterisk, 0x6A},
    {Qt::Key_Plus, 0x6B},
    {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},
    {Qt::Key_Comma, 0x6E},  // the decimal key of layouts with a decimal comma
    {Qt::Key_Slash, 0x6F},
};

// The modifier keys by X keysym, which tells left from right where Qt's key
// does not (no other key has these keysyms). Shift+Alt gives Meta_L.
constexpr KeyVk kModifierKeysyms[] = {
    {0xffe1, 0xA0}, {0xffe2, 0xA1},  // Shift_L, Shift_R
    {0xffe3, 0xA2}, {0xffe4, 0xA3},  // Control_L, Control_R
    {0xffe9, 0xA4}, {0xffea, 0xA5},  // Alt_L, Alt_R
    {0xffe7, 0xA4}, {0xffe8, 0xA5},  // Meta_L, Meta_R
    {0xfe03, 0xA5},                  // ISO_Level3_Shift (AltGr)
    {0xffeb, 0x5B}, {0xffec, 0x5C},  // Super_L, Super_R
};

// The key between left Shift and Z that a 105-key keyboard adds, by its X
// key code: its Qt key is a character found elsewhere on the keyboard.
constexpr std::uint32_t kExtraKeyScanCode = 94;
constexpr int kVkExtraKey = 0xE2;

constexpr int kVkNumpad0 = 0x60;
constexpr int kVkF1 = 0x70;

int lookUp(std::span<const KeyVk> rows, int key) {
  for (const KeyVk& row : rows) {
    if (row.key == key) return row.vk;
  }
  return 0;
}

}  // namespace

int keyEventToVk(const QKeyEvent& event) {
  const int key = event.key();
  if (event.nativeScanCode() == kExtraKeyScanCode) return kVkExtraKey;
  if (const int vk = lookUp(kModifierKeysyms, static_cast<int>(event.nativeVirtualKey()))) return vk;
  if (event.modifiers() & Qt::KeypadModifier) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return kVkNumpad0 + (key - Qt::Key_0);
    if (const int vk = lookUp(kKeypadKeys, key)) return vk;
  }
  // Qt's letters and digits are the VKs themselves.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return kVkF1 + (key - Qt::Key_F1);
  return lookUp(kKeys, key);
}

}  // namespace orva::gui
