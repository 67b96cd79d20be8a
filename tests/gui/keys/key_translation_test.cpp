// Qt's keyboard events translated to the VK codes of the key table: the
// keys as an X11 desktop reports them, and that the keys of a 105-key
// keyboard reach every table row they should.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "core/keys/KeyTable.h"
#include "gui/input/KeyTranslation.h"

namespace orva::gui {
namespace {

// What the test builds a key event from: X11 puts the keysym in
// nativeVirtualKey() and its key code in nativeScanCode().
struct Press {
  // The Qt key code, as QKeyEvent::key() reports it; for letters it is the upper-case code even
  // without Shift, so Key_A with keysym 0x61 stands for a plain "a".
  int key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  // Zero means no keysym is known; the translation then has only the Qt key to go by, so a
  // modifier gets the VK of no side, as the ModifiersByTheirSide cases of no side show.
  std::uint32_t keysym = 0;
  // The X key code; the tests set 94 only for the 105-key keyboard's extra key, which then gives
  // VK 0xE2 whatever Qt key comes with it.
  std::uint32_t scanCode = 0;
};

// Builds a key press as X11 would hand it to Qt and returns the VK that keyEventToVk makes of it.
int translate(const Press& p) {
  // QKeyEvent's arguments run type, key, modifiers, nativeScanCode, nativeVirtualKey,
  // nativeModifiers: the scan code goes before the keysym, and swapping them would feed the keysym
  // in as the key code. Native modifiers stay 0.
  const QKeyEvent event(QEvent::KeyPress, p.key, p.modifiers, p.scanCode, p.keysym, 0);
  return keyEventToVk(event);
}

// One expected translation: the press, the VK it must give, and that VK's row in the key table by
// its capture name and its usage byte.
struct KeyCase {
  const char* name;
  Press press;
  int vk;
  const char* captureName;
  // The usage byte that VkToUsage gives; 0 where the VK has no row.
  std::uint8_t usage;
};

// The capture name and usage are looked up from the VK the translation actually gave, not from the
// expected one, so a wrong VK also shows up as a wrong row.
void expectTranslations(std::initializer_list<KeyCase> cases) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int vk = translate(c.press);
    EXPECT_EQ(vk, c.vk);
    EXPECT_EQ(VkToCaptureName(vk), c.captureName);
    EXPECT_EQ(VkToUsage(vk), c.usage);
  }
}

// Short names for the case tables; kPad is what marks a key as from the numeric pad, and it alone
// tells pad 5 (VK 0x65) from main 5 (VK 0x35) when Qt reports Key_5 for both.
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;

// Each case is name, {Qt key, modifiers, keysym}, VK, capture name, usage. "Tab with Shift" shows
// the Qt key can differ from the key pressed: Qt reports Key_Backtab with keysym 0xfe20, yet the
// VK is Tab's 0x09.
TEST(KeyTranslation, MainBlockAndFunctionKeys) {
  expectTranslations({
      {"A", {Qt::Key_A, {}, 0x61}, 0x41, "A", 0x04},
      {"Z with Shift", {Qt::Key_Z, kShift, 0x5a}, 0x5A, "Z", 0x1D},
      {"main 5", {Qt::Key_5, {}, 0x35}, 0x35, "5", 0x22},
      {"main 0", {Qt::Key_0, {}, 0x30}, 0x30, "0", 0x27},
      {"F1", {Qt::Key_F1, {}, 0xffbe}, 0x70, "F1", 0x3A},
      {"F5", {Qt::Key_F5, {}, 0xffc2}, 0x74, "F5", 0x3E},
      {"F12", {Qt::Key_F12, {}, 0xffc9}, 0x7B, "F12", 0x45},
      {"F13", {Qt::Key_F13, {}, 0xffca}, 0x7C, "F13", 0x68},
      {"F24", {Qt::Key_F24, {}, 0xffd5}, 0x87, "F24", 0x73},
      {"Page Up", {Qt::Key_PageUp, {}, 0xff55}, 0x21, "Page Up", 0x4B},
      {"Page Down", {Qt::Key_PageDown, {}, 0xff56}, 0x22, "Page Down", 0x4E},
      {"Insert", {Qt::Key_Insert, {}, 0xff63}, 0x2D, "Insert", 0x49},
      {"Delete", {Qt::Key_Delete, {}, 0xffff}, 0x2E, "Delete", 0x4C},
      {"Home", {Qt::Key_Home, {}, 0xff50}, 0x24, "Home", 0x4A},
      {"End", {Qt::Key_End, {}, 0xff57}, 0x23, "End", 0x4D},
      {"Left", {Qt::Key_Left, {}, 0xff51}, 0x25, "Left Arrow", 0x50},
      {"Up", {Qt::Key_Up, {}, 0xff52}, 0x26, "Up Arrow", 0x52},
      {"Right", {Qt::Key_Right, {}, 0xff53}, 0x27, "Right Arrow", 0x4F},
      {"Down", {Qt::Key_Down, {}, 0xff54}, 0x28, "Down Arrow", 0x51},
      {"Escape", {Qt::Key_Escape, {}, 0xff1b}, 0x1B, "Esc", 0x29},
      {"Tab", {Qt::Key_Tab, {}, 0xff09}, 0x09, "Tab", 0x2B},
      {"Tab with Shift", {Qt::Key_Backtab, kShift, 0xfe20}, 0x09, "Tab", 0x2B},
      {"Backspace", {Qt::Key_Backspace, {}, 0xff08}, 0x08, "Backspace", 0x2A},
      {"Enter", {Qt::Key_Return, {}, 0xff0d}, 0x0D, "Enter", 0x28},
      {"Space", {Qt::Key_Space, {}, 0x20}, 0x20, "Space bar", 0x2C},
      {"Caps Lock", {Qt::Key_CapsLock, {}, 0xffe5}, 0x14, "Caps Lock", 0x39},
      {"Num Lock", {Qt::Key_NumLock, kPad, 0xff7f}, 0x90, "Num Lock", 0x53},
      {"Scroll Lock", {Qt::Key_ScrollLock, {}, 0xff14}, 0x91, "Scroll Lock", 0x47},
      {"Print Screen", {Qt::Key_Print, {}, 0xff61}, 0x2C, "Print Screen", 0x46},
      {"Pause", {Qt::Key_Pause, {}, 0xff13}, 0x13, "Pause", 0x48},
      {"Menu", {Qt::Key_Menu, {}, 0xff67}, 0x5D, "Applications", 0x65},
      {"Volume Up", {Qt::Key_VolumeUp, {}, 0x1008ff13}, 0xAF, "Volume_Up", 0xC5},
      {"Play", {Qt::Key_MediaPlay, {}, 0x1008ff14}, 0xB3, "Media_Play_Pause", 0xC3},
  });
}

// The pad's comma and period give the same Decimal VK 0x6E, and pad Enter gives the main Enter's
// 0x0D. Main-block "*" with Shift gives VK 0x38, the 8 key it sits on in a US layout.
TEST(KeyTranslation, NumericPadIsToldApartFromTheMainBlock) {
  expectTranslations({
      {"pad 5", {Qt::Key_5, kPad, 0xffb5}, 0x65, "5 (numeric pad)", 0x5D},
      {"pad 0", {Qt::Key_0, kPad, 0xffb0}, 0x60, "0 (numeric pad)", 0x62},
      {"pad 9", {Qt::Key_9, kPad, 0xffb9}, 0x69, "9 (numeric pad)", 0x61},
      {"pad *", {Qt::Key_Asterisk, kPad, 0xffaa}, 0x6A, "Multiply (numeric pad)", 0x55},
      {"pad +", {Qt::Key_Plus, kPad, 0xffab}, 0x6B, "Add (numeric pad)", 0x57},
      {"pad -", {Qt::Key_Minus, kPad, 0xffad}, 0x6D, "Subtract (numeric pad)", 0x56},
      {"pad .", {Qt::Key_Period, kPad, 0xffae}, 0x6E, "Decimal (numeric pad)", 0x63},
      {"pad decimal comma", {Qt::Key_Comma, kPad, 0xffac}, 0x6E, "Decimal (numeric pad)", 0x63},
      {"pad /", {Qt::Key_Slash, kPad, 0xffaf}, 0x6F, "Divide (numeric pad)", 0x54},
      {"pad Enter", {Qt::Key_Enter, kPad, 0xff8d}, 0x0D, "Enter", 0x28},
      // Without Num Lock the pad's keys are navigation keys.
      {"pad 9 without Num Lock", {Qt::Key_PageUp, kPad, 0xff9a}, 0x21, "Page Up", 0x4B},
      {"pad 5 without Num Lock", {Qt::Key_Clear, kPad, 0xff9d}, 0x0C, "Clear", 0x9C},
      {"pad . without Num Lock", {Qt::Key_Delete, kPad, 0xff9f}, 0x2E, "Delete", 0x4C},
      // The main block's keys of the same Qt keys.
      {"main *", {Qt::Key_Asterisk, kShift, 0x2a}, 0x38, "8", 0x25},
      {"main +", {Qt::Key_Plus, kShift, 0x2b}, 0xBB, "OEM_Plus", 0x2E},
      {"main -", {Qt::Key_Minus, {}, 0x2d}, 0xBD, "OEM_Minus", 0x2D},
      {"main .", {Qt::Key_Period, {}, 0x2e}, 0xBE, "OEM_Period", 0x37},
      {"main /", {Qt::Key_Slash, {}, 0x2f}, 0xBF, "OEM_2", 0x38},
  });
}

// The side comes from the keysym: Key_Shift gives 0xA0 with keysym 0xffe1 and 0xA1 with 0xffe2.
// Key_Meta with Shift and keysym 0xffe7 gives Left Alt, so the keysym wins over the Qt key.
// Without a keysym, Shift, Ctrl and Alt give the VKs of no side, Meta gives Left Windows and AltGr
// Right Alt.
TEST(KeyTranslation, ModifiersByTheirSide) {
  expectTranslations({
      {"left Shift", {Qt::Key_Shift, {}, 0xffe1}, 0xA0, "Left Shift", 0xE1},
      {"right Shift", {Qt::Key_Shift, {}, 0xffe2}, 0xA1, "Right Shift", 0xE5},
      {"left Ctrl", {Qt::Key_Control, {}, 0xffe3}, 0xA2, "Left Ctrl", 0xE0},
      {"right Ctrl", {Qt::Key_Control, {}, 0xffe4}, 0xA3, "Right Ctrl", 0xE4},
      {"left Alt", {Qt::Key_Alt, {}, 0xffe9}, 0xA4, "Left Alt", 0xE2},
      {"right Alt", {Qt::Key_Alt, {}, 0xffea}, 0xA5, "Right Alt", 0xE6},
      {"AltGr", {Qt::Key_AltGr, {}, 0xfe03}, 0xA5, "Right Alt", 0xE6},
      {"left Alt with Shift held", {Qt::Key_Meta, kShift, 0xffe7}, 0xA4, "Left Alt", 0xE2},
      {"left Windows", {Qt::Key_Super_L, {}, 0xffeb}, 0x5B, "Left Windows", 0xE3},
      {"right Windows", {Qt::Key_Super_R, {}, 0xffec}, 0x5C, "Right Windows", 0xE7},
      {"right Windows as Meta", {Qt::Key_Meta, {}, 0xffec}, 0x5C, "Right Windows", 0xE7},
      // Where the keysym is unknown the side is too.
      {"Shift of no side", {Qt::Key_Shift}, 0x10, "Shift", 0xE1},
      {"Ctrl of no side", {Qt::Key_Control}, 0x11, "Ctrl", 0xE0},
      {"Alt of no side", {Qt::Key_Alt}, 0x12, "Alt", 0xE2},
      {"Meta of no side", {Qt::Key_Meta}, 0x5B, "Left Windows", 0xE3},
      {"AltGr without keysym", {Qt::Key_AltGr}, 0xA5, "Right Alt", 0xE6},
  });
}

// A key's unshifted and shifted characters share one VK, e.g. ";" and ":" both give 0xBA, OEM_1.
TEST(KeyTranslation, PunctuationByItsPlaceOnAUsLayout) {
  expectTranslations({
      {";", {Qt::Key_Semicolon, {}, 0x3b}, 0xBA, "OEM_1", 0x33},
      {":", {Qt::Key_Colon, kShift, 0x3a}, 0xBA, "OEM_1", 0x33},
      {"=", {Qt::Key_Equal, {}, 0x3d}, 0xBB, "OEM_Plus", 0x2E},
      {",", {Qt::Key_Comma, {}, 0x2c}, 0xBC, "OEM_Comma", 0x36},
      {"<", {Qt::Key_Less, kShift, 0x3c}, 0xBC, "OEM_Comma", 0x36},
      {"_", {Qt::Key_Underscore, kShift, 0x5f}, 0xBD, "OEM_Minus", 0x2D},
      {">", {Qt::Key_Greater, kShift, 0x3e}, 0xBE, "OEM_Period", 0x37},
      {"?", {Qt::Key_Question, kShift, 0x3f}, 0xBF, "OEM_2", 0x38},
      {"`", {Qt::Key_QuoteLeft, {}, 0x60}, 0xC0, "OEM_3", 0x35},
      {"~", {Qt::Key_AsciiTilde, kShift, 0x7e}, 0xC0, "OEM_3", 0x35},
      {"[", {Qt::Key_BracketLeft, {}, 0x5b}, 0xDB, "OEM_4", 0x2F},
      {"{", {Qt::Key_BraceLeft, kShift, 0x7b}, 0xDB, "OEM_4", 0x2F},
      {"\\", {Qt::Key_Backslash, {}, 0x5c}, 0xDC, "OEM_5", 0x31},
      {"|", {Qt::Key_Bar, kShift, 0x7c}, 0xDC, "OEM_5", 0x31},
      {"]", {Qt::Key_BracketRight, {}, 0x5d}, 0xDD, "OEM_6", 0x30},
      {"}", {Qt::Key_BraceRight, kShift, 0x7d}, 0xDD, "OEM_6", 0x30},
      {"'", {Qt::Key_Apostrophe, {}, 0x27}, 0xDE, "OEM_7", 0x34},
      {"\"", {Qt::Key_QuoteDbl, kShift, 0x22}, 0xDE, "OEM_7", 0x34},
      // Shifted digits are their digit keys.
      {"!", {Qt::Key_Exclam, kShift, 0x21}, 0x31, "1", 0x1E},
      {"@", {Qt::Key_At, kShift, 0x40}, 0x32, "2", 0x1F},
      {"#", {Qt::Key_NumberSign, kShift, 0x23}, 0x33, "3", 0x20},
      {"$", {Qt::Key_Dollar, kShift, 0x24}, 0x34, "4", 0x21},
      {"%", {Qt::Key_Percent, kShift, 0x25}, 0x35, "5", 0x22},
      {"^", {Qt::Key_AsciiCircum, kShift, 0x5e}, 0x36, "6", 0x23},
      {"&", {Qt::Key_Ampersand, kShift, 0x26}, 0x37, "7", 0x24},
      {"(", {Qt::Key_ParenLeft, kShift, 0x28}, 0x39, "9", 0x26},
      {")", {Qt::Key_ParenRight, kShift, 0x29}, 0x30, "0", 0x27},
  });
}

// A press with no row gives VK 0 or 0xE2; both have the capture name "None" and usage 0.
TEST(KeyTranslation, KeysWithoutARowAreNone) {
  expectTranslations({
      // The 105-key keyboard's extra key gives its own VK, which has no row,
      // whatever character the layout puts on it.
      {"extra key <", {Qt::Key_Less, {}, 0x3c, 94}, 0xE2, "None", 0},
      {"extra key on a US layout", {Qt::Key_Backslash, {}, 0x5c, 94}, 0xE2, "None", 0},
      {"F25", {Qt::Key_F25, {}, 0xffd6}, 0, "None", 0},
      {"a letter off the US layout", {Qt::Key_Odiaeresis, {}, 0xf6}, 0, "None", 0},
      {"unknown key", {Qt::Key_unknown}, 0, "None", 0},
  });
}

// The VKs a standard 105-key keyboard gives, with their rows' capture names
// in the key table. Its extra key (0xE2) has no row and is left out.
struct TableRow {
  // The VK the keyboard's key gives.
  int vk;
  // The capture name that VK's row must have in the key table.
  std::string captureName;
};

// The hand-written rows first, then the runs of letters, digits, pad digits and function keys
// built by the loops below.
std::vector<TableRow> keyboardRows() {
  std::vector<TableRow> rows = {
      // top row, beside the function keys
      {0x1B, "Esc"}, {0x2C, "Print Screen"}, {0x91, "Scroll Lock"}, {0x13, "Pause"},
      // punctuation and the editing keys of the main block
      {0xC0, "OEM_3"}, {0xBD, "OEM_Minus"}, {0xBB, "OEM_Plus"}, {0xDB, "OEM_4"}, {0xDD, "OEM_6"},
      {0xDC, "OEM_5"}, {0xBA, "OEM_1"}, {0xDE, "OEM_7"}, {0xBC, "OEM_Comma"}, {0xBE, "OEM_Period"},
      {0xBF, "OEM_2"}, {0x08, "Backspace"}, {0x09, "Tab"}, {0x14, "Caps Lock"}, {0x0D, "Enter"},
      {0x20, "Space bar"},
      // modifiers by side, the Windows keys and the menu key
      {0xA0, "Left Shift"}, {0xA1, "Right Shift"}, {0xA2, "Left Ctrl"}, {0xA3, "Right Ctrl"},
      {0xA4, "Left Alt"}, {0xA5, "Right Alt"}, {0x5B, "Left Windows"}, {0x5C, "Right Windows"},
      {0x5D, "Applications"},
      // Shift, Ctrl and Alt of no known side
      {0x10, "Shift"}, {0x11, "Ctrl"}, {0x12, "Alt"},
      // navigation block
      {0x2D, "Insert"}, {0x2E, "Delete"}, {0x24, "Home"}, {0x23, "End"}, {0x21, "Page Up"},
      {0x22, "Page Down"}, {0x25, "Left Arrow"}, {0x26, "Up Arrow"}, {0x27, "Right Arrow"},
      {0x28, "Down Arrow"},
      // numeric pad (its digits below), and its 5 without Num Lock
      {0x90, "Num Lock"}, {0x6F, "Divide (numeric pad)"}, {0x6A, "Multiply (numeric pad)"},
      {0x6D, "Subtract (numeric pad)"}, {0x6B, "Add (numeric pad)"}, {0x6E, "Decimal (numeric pad)"},
      {0x0C, "Clear"},
  };
  // Letters run from VK 0x41 named "A" to 0x5A named "Z" (i = 25).
  for (int i = 0; i < 26; ++i) rows.push_back({0x41 + i, std::string(1, char('A' + i))});
  // Main-block digits run from VK 0x30 named "0" to 0x39 named "9".
  for (int i = 0; i < 10; ++i) rows.push_back({0x30 + i, std::to_string(i)});
  // Pad digits run from VK 0x60 to 0x69, e.g. i = 5 gives 0x65, "5 (numeric pad)".
  for (int i = 0; i < 10; ++i) rows.push_back({0x60 + i, std::to_string(i) + " (numeric pad)"});
  // F1 to F12 run from VK 0x70 to 0x7B; F13 to F24 are left out of a standard keyboard's rows.
  for (int i = 0; i < 12; ++i) rows.push_back({0x70 + i, "F" + std::to_string(i + 1)});
  return rows;
}

// Every Qt key of Latin-1 and of the special keys, on the main block and on
// the pad, with every modifier keysym and the extra key's key code.
std::set<int> reachableVks() {
  // Zero for no keysym, then the modifier keysyms, so that the Qt modifier keys can reach their
  // sided VKs.
  const std::uint32_t keysyms[] = {0,      0xffe1, 0xffe2, 0xffe3, 0xffe4, 0xffe7,
                                   0xffe8, 0xffe9, 0xffea, 0xfe03, 0xffeb, 0xffec};
  std::set<int> reached;
  // Tries every key from first to last inclusive with each of 2 modifier sets, 12 keysyms and 2
  // scan codes: 48 presses per key, each VK they give kept once in the set.
  const auto tryKeys = [&](int first, int last) {
    for (int key = first; key <= last; ++key) {
      for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), kPad}) {
        for (const std::uint32_t keysym : keysyms) {
          for (const std::uint32_t scanCode : {0u, 94u}) reached.insert(translate({key, modifiers, keysym, scanCode}));
        }
      }
    }
  };
  // The Latin-1 keys, from Key_Space to Key_ydiaeresis.
  tryKeys(Qt::Key_Space, Qt::Key_ydiaeresis);
  // The special keys: 0x200 Qt codes from Key_Escape on, which take in the function and navigation
  // keys and the modifiers.
  tryKeys(Qt::Key_Escape, Qt::Key_Escape + 0x1ff);
  // 0x100 Qt codes from Key_AltGr on.
  tryKeys(Qt::Key_AltGr, Qt::Key_AltGr + 0xff);
  return reached;
}

// Each row of a standard keyboard must both exist in the key table under its capture name and be
// reached by at least one Qt key event.
TEST(KeyTranslation, AStandardKeyboardReachesItsTableRows) {
  const std::set<int> reached = reachableVks();
  for (const TableRow& row : keyboardRows()) {
    // The VK goes into the trace in hex, as the table writes it.
    SCOPED_TRACE(testing::Message() << "VK 0x" << std::hex << row.vk);
    EXPECT_EQ(VkToCaptureName(row.vk), row.captureName) << "the keyboard's VK has this row";
    // A failure here means no press tried in reachableVks gives this VK, not that the table lacks
    // the row.
    EXPECT_TRUE(reached.contains(row.vk)) << "no Qt key event reaches it";
  }
}

// The reverse check: every VK any tried press gives must have a table row, except 0 and the extra
// key's 0xE2.
TEST(KeyTranslation, ProducesOnlyVksOfTheTable) {
  for (const int vk : reachableVks()) {
    SCOPED_TRACE(testing::Message() << "VK 0x" << std::hex << vk);
    // These two are the ones that must map to "None" with usage 0.
    if (vk == 0 || vk == 0xE2) {
      EXPECT_EQ(VkToCaptureName(vk), "None");
      EXPECT_EQ(VkToUsage(vk), 0);
    } else {
      // Any other VK without a row would show up as "None" here.
      EXPECT_NE(VkToCaptureName(vk), "None");
    }
  }
}

}  // namespace
}  // namespace orva::gui
