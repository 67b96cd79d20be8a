// The names buttons are shown with.
#include "core/session/KeyNames.h"
#include "core/keys/KeyTable.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orva {
namespace {

// The English texts of the keys the names use; other keys give "" as the
// language tables do.
std::string english(std::string_view key) {
  // Holds only the keys these tests' names use. A missing key gives empty text, so any name built
  // from it is empty.
  static const std::map<std::string_view, std::string> texts = {
      {"Str210", "Left Click"},   {"Str211", "Right Click"},  {"Str212", "Middle Click"},
      {"Str213", "Back"},         {"Str214", "Forward"},      {"Str220", "Fire Key"},
      {"Str221", "LED ON/OFF"},   {"Str222", "AIM"},          {"Str223", "Gun Key Fn"},
      {"Str224", "Key Off"},      {"Str225", "Profile"},      {"Str226", "LED Mode"},
      {"Str231", "DPI Loop"},     {"Str232", "DPI +"},        {"Str233", "DPI -"},
      {"Str240", "My Computer"},  {"Str241", "Calculator"},   {"Str242", "E-Mail"},
      {"Str243", "Desktop"},      {"Str250", "Play/Pause"},   {"Str251", "Stop"},
      {"Str252", "Previous Track"}, {"Str253", "Next Track"}, {"Str254", "Volume +"},
      {"Str255", "Volume -"},     {"Str256", "Mute"},         {"Str260", "Home"},
      {"Str261", "Search"},       {"Str262", "Web Back"},     {"Str263", "Web Forward"},
      {"Str264", "Stop"},         {"Str265", "Refresh"},      {"Str266", "Favorites"},
      {"Str600", "AKM"},          {"Str601", "M16"},          {"Str602", "M4"},
      {"Str603", "UMP9"},         {"Str604", "SCAR-L"},       {"Str605", "5.56mm Fire"},
      {"Str606", "7.62mm Fire"}};
  const auto found = texts.find(key);
  return found == texts.end() ? std::string() : found->second;
}

// Slot names as the macro slot list holds them: device slots 1..6, or the
// first three driver slots.
const std::vector<std::string> kSlotNames = {"Jump", "Reload", "", "Crouch", "Sprint", "Build"};
const std::vector<std::string> kDriverSlotNames = {"Jump", "Reload", "Crouch"};

// In EEPROM mode the slot list holds six device slots, otherwise three driver slots; an item
// outside the list gives an empty name. The lambda refers to a namespace-scope vector, so it
// outlives the KeyNaming.
KeyNaming naming(bool eepromMode, bool withScripts = false) {
  KeyNaming n;
  n.text = english;
  n.EepromMode = eepromMode;
  const auto& names = eepromMode ? kSlotNames : kDriverSlotNames;
  n.macroSlotName = [&names](int item) {
    return item >= 0 && item < static_cast<int>(names.size()) ? names[item] : std::string();
  };
  n.FireScriptsPresent = withScripts;
  // Three gun scripts, named Fire Macro1 to Fire Macro3 by position when scripts are present.
  if (withScripts) n.gunKeyScripts = {{{0x0C, 0x01, 0x05}, {0x0C, 0x03, 0x03}, {0x0C, 0x01, 0x01}}};
  return n;
}

struct NameCase {
  const char* code;
  const char* name;
};

// Checks each code's name and reports the code on a mismatch.
void expectNames(const KeyNaming& n, std::initializer_list<NameCase> cases) {
  for (const NameCase& c : cases) EXPECT_EQ(CodeToName(c.code, n), c.name) << c.code;
}

// Fixed codes must match all six digits, except type 0A, which is AIM whatever its data bytes.
TEST(CodeToName, FixedCodesAndTheirNearMisses) {
  expectNames(naming(true),
              {{"010100", "Left Click"}, {"010200", "Right Click"}, {"010400", "Middle Click"},
               {"010800", "Back"}, {"011000", "Forward"}, {"010300", ""}, {"010101", ""},
               {"090000", "LED ON/OFF"}, {"090100", ""}, {"0D0000", "Gun Key Fn"}, {"0D0100", ""},
               {"000000", "Key Off"}, {"000001", ""}, {"0F0000", "Profile"}, {"100000", "LED Mode"},
               {"050000", "DPI Loop"}, {"050001", ""}, {"070000", "DPI +"}, {"080000", "DPI -"},
               {"0A0000", "AIM"}, {"0A0500", "AIM"}, {"0AFF00", "AIM"}, {"0A0B07", "AIM"},
               // Types no function uses.
               {"040000", ""}, {"0B0000", ""}, {"110000", ""}, {"FF0000", ""}});
}

// Consumer codes name only their exact data; a known usage with a different first data byte names
// nothing.
TEST(CodeToName, ConsumerCodesByExactMatch) {
  expectNames(naming(true),
              {{"030194", "My Computer"}, {"030192", "Calculator"}, {"03018A", "E-Mail"},
               {"0300CD", "Play/Pause"}, {"0300B7", "Stop"}, {"0300B6", "Previous Track"},
               {"0300B5", "Next Track"}, {"0300E9", "Volume +"}, {"0300EA", "Volume -"},
               {"0300E2", "Mute"}, {"030223", "Home"}, {"030221", "Search"}, {"030224", "Web Back"},
               {"030225", "Web Forward"}, {"030226", "Stop"}, {"030227", "Refresh"},
               {"03022A", "Favorites"}, {"0300EB", ""}, {"030000", ""}, {"0301E9", ""}});
}

// Data byte 1 holds the modifiers (bit 0 Ctrl, 1 Shift, 2 Alt, 3 Win), named in that order, and
// byte 2 is the key; 020807 has its own name. No key and no modifier give nothing. A key without a
// name gives nothing alone, and just its modifiers when it has some.
TEST(CodeToName, KeyboardCodesFromModifiersAndKey) {
  expectNames(naming(true),
              {{"020807", "Desktop"}, {"020804", "Win+A"}, {"020104", "Ctrl+A"},
               {"020A2C", "Shift+Win+Space bar"}, {"020F3E", "Ctrl+Shift+Alt+Win+F5"},
               {"020300", "Ctrl+Shift+"}, {"020000", ""}, {"02005A", "2 (numeric pad)"},
               {"020032", ""}, {"020132", "Ctrl+"}, {"0200E1", "Left Shift"}, {"0204E7", "Alt+Win"},
               // Bits 4..7 name nothing.
               {"02F004", "A"}});
}

// Codes may be lower case but must be exactly six hex digits.
TEST(CodeToName, TextForms) {
  expectNames(naming(true), {{"0300e9", "Volume +"}, {"0a0500", "AIM"}, {"0600f0", "Fire Key"},
                             {"", ""}, {"01010", ""}, {"0101000", ""}, {"0A", ""}, {"0AXX00", ""}});
}

// A slot address names the slot list's item at slot minus one: 0E0621 is slot 5, item 4, Sprint.
// The empty item 2 leaves 060321 nameless, and 0600F0 is the Fire Key only with stop byte 06.
TEST(CodeToName, MacrosByDeviceSlotInEepromMode) {
  expectNames(naming(true),
              {{"060121", "Jump"}, {"0E0121", "Jump"}, {"060221", "Reload"}, {"060321", ""},
               {"060421", "Crouch"}, {"0E0621", "Sprint"}, {"060721", "Build"},
               // 0x0521 lies between slots 4 and 5; driver addresses mean nothing here.
               {"060521", ""}, {"060120", ""}, {"060122", ""}, {"0600F0", "Fire Key"}, {"0E00F0", ""}});
}

// Driver addresses start at 0x0120 and step 0x0800 per item, so 0x0920 is item 1 and 0x1920 is
// item 3, past the three names. Device slot addresses and unaligned ones name nothing.
TEST(CodeToName, MacrosByDriverSlotInDriverMode) {
  expectNames(naming(false),
              {{"060120", "Jump"}, {"0E0920", "Reload"}, {"061120", "Crouch"}, {"061920", ""},
               {"060121", ""}, {"060221", ""}, {"060020", ""}, {"0600F0", "Fire Key"}});
}

// 0EF920 gives (0xF920 - 0x0120) / 0x0800 = 31, and 0E0721 gives item 5. The item is asked for
// even where the list has no such entry.
TEST(CodeToName, AsksTheSlotListForTheSlotsItem) {
  std::vector<int> asked;
  for (const bool eeprom : {true, false}) {
    KeyNaming n = naming(eeprom);
    n.macroSlotName = [&asked](int item) {
      asked.push_back(item);
      return "slot " + std::to_string(item);
    };
    EXPECT_EQ(CodeToName(eeprom ? "0E0721" : "0EF920", n), eeprom ? "slot 5" : "slot 31");
  }
  EXPECT_EQ(asked, (std::vector<int>{5, 31}));
}

// Without a slot-list callback, a macro code gets an empty name.
TEST(CodeToName, MacrosWithoutSlotListHaveNoName) {
  KeyNaming n = naming(true);
  n.macroSlotName = nullptr;
  EXPECT_EQ(CodeToName("060121", n), "");
}

// Presets 1 to 5 name only codes whose two data bytes are equal. Presets 06 and 08 also take the
// listed variants, and 07 names nothing.
TEST(CodeToName, GunCodesByPreset) {
  expectNames(naming(true),
              {{"0C0101", "AKM"}, {"0C0202", "M16"}, {"0C0303", "M4"}, {"0C0404", "UMP9"},
               {"0C0505", "SCAR-L"}, {"0C0606", "5.56mm Fire"}, {"0C0607", "5.56mm Fire"},
               {"0C0808", "7.62mm Fire"}, {"0C0809", "7.62mm Fire"}, {"0C080A", "7.62mm Fire"},
               {"0C0707", ""}, {"0C0608", ""}, {"0C0102", ""}, {"0C0A0A", ""}, {"0C0000", ""}});
}

// With scripts present, a gun code is named by the script it matches and preset codes lose their
// names; other types are unaffected.
TEST(CodeToName, GunCodesByScriptWhenScriptsArePresent) {
  expectNames(naming(true, true), {{"0C0105", "Fire Macro1"}, {"0C0303", "Fire Macro2"},
                                   {"0C0101", "Fire Macro3"}, {"0C0202", ""}, {"0C0808", ""},
                                   {"0D0000", "Gun Key Fn"}});
}

struct CodeCase {
  const char* name;
  std::optional<std::string> code;
};

// aimValue becomes the middle byte of the AIM code.
void expectCodes(const KeyNaming& n, std::uint8_t aimValue, std::initializer_list<CodeCase> cases) {
  for (const CodeCase& c : cases) EXPECT_EQ(NameToCode(c.name, n, aimValue), c.code) << c.name;
}

// With aimValue 3, AIM gives 0A0300. Modifier names rebuild byte 1 and the key name rebuilds byte
// 2.
TEST(NameToCode, InvertsTheNamesOfFixedCodesKeyboardAndGuns) {
  expectCodes(naming(true), 3,
              {{"Left Click", "010100"}, {"Right Click", "010200"}, {"Fire Key", "0600F0"}, {"DPI +", "070000"},
               {"Key Off", "000000"}, {"Desktop", "020807"}, {"Favorites", "03022A"}, {"AIM", "0A0300"},
               {"Ctrl+A", "020104"}, {"Shift+Win+Space bar", "020A2C"}, {"Ctrl+Shift+Alt+Win+F5", "020F3E"},
               {"Ctrl+Shift+", "020300"}, {"Left Shift", "0200E1"}, {"2 (numeric pad)", "02005A"},
               {"AKM", "0C0101"}, {"SCAR-L", "0C0505"}});
}

// Shared names go to the first function CodeToName's order names so; texts
// that name nothing, macro names and the case of a name give nothing.
TEST(NameToCode, SharedNamesAndNonNames) {
  // Matching is exact, so case, a trailing space, modifiers out of their order and a code's own
  // text all fail.
  expectCodes(naming(true), 0,
              {{"Stop", "0300B7"}, {"Home", "030223"}, {"5.56mm Fire", "0C0606"}, {"7.62mm Fire", "0C0808"},
               {"Win", "0200E3"}, {"", std::nullopt}, {"left click", std::nullopt}, {"Jump", std::nullopt},
               {"Ctrl+Nothing", std::nullopt}, {"Shift+Ctrl+A", std::nullopt}, {"Ctrl+A ", std::nullopt},
               {"010100", std::nullopt}});
}

// With scripts, a name resolves to the matching script's code. Fire Macro11 matches no script, and
// preset names no longer resolve.
TEST(NameToCode, GunsByScriptWhenScriptsArePresent) {
  expectCodes(naming(true, true), 0,
              {{"Fire Macro1", "0C0105"}, {"Fire Macro3", "0C0101"}, {"Fire Macro11", std::nullopt},
               {"AKM", std::nullopt}});
}

// Codes whose name is another code's too: the second "Stop", the Home key,
// gun variants, the right Windows key and keys without a name of their own.
bool nameIsShared(const KeyCode& c) {
  // Shared gun and consumer codes are found by their text. Keyboard codes are shared when their
  // key usage is 0x4A or 0xE7, or is not the no-usage value and has an empty UsageName.
  const std::string code = BytesToCodeText(c);
  if (code == "030226" || code == "0C0607" || code == "0C0809" || code == "0C080A") return true;
  return c[0] == kTypeKeyboard && (c[2] == 0x4A || c[2] == 0xE7 || (c[2] != kNoUsage && UsageName(c[2]).empty()));
}

// Every name CodeToName gives leads back to its code, but for shared names.
TEST(NameToCode, LeadsBackToTheNamedCode) {
  // Walks every type that names something. Non-keyboard types try eight first data bytes, and
  // every type tries all 256 second bytes.
  const KeyNaming n = naming(true);
  int named = 0;
  for (int type : {0x00, 0x01, 0x02, 0x03, 0x05, 0x07, 0x08, 0x09, 0x0C, 0x0D, 0x0F, 0x10}) {
    // Keyboard codes: each modifier alone and all four (the names are slow to make).
    const std::vector<int> data1 =
        type == kTypeKeyboard ? std::vector<int>{0, 1, 2, 4, 8, 15} : std::vector<int>{0, 1, 2, 3, 4, 6, 8, 15};
    for (int d1 : data1) {
      for (int d2 = 0; d2 < 256; ++d2) {
        const KeyCode code{std::uint8_t(type), std::uint8_t(d1), std::uint8_t(d2)};
        const std::string name = CodeToName(BytesToCodeText(code), n);
        if (name.empty() || nameIsShared(code)) continue;
        ++named;
        EXPECT_EQ(NameToCode(name, n, 0), BytesToCodeText(code)) << name;
      }
    }
  }
  EXPECT_GT(named, 500);  // the keyboard's codes among them
}

// Each profile holds nine codes. An empty code or an unnamed consumer code gives an empty name,
// and a macro code takes its slot's name.
TEST(RefreshKeyNames, NamesEveryButtonOfBothProfiles) {
  const ProfileCodes codes1 = {"010100", "010400", "010200", "010800", "011000",
                               "050000", "070000", "080000", "0600F0"};
  const ProfileCodes codes2 = {"0A0300", "020104", "060121", "0C0101", "000000",
                               "0300E9", "0300EB", "", "010100"};
  const KeyNames names = RefreshKeyNames(codes1, codes2, naming(true));
  EXPECT_EQ(names.ProfileNames1, (ProfileNames{"Left Click", "Middle Click", "Right Click", "Back", "Forward",
                                               "DPI Loop", "DPI +", "DPI -", "Fire Key"}));
  EXPECT_EQ(names.ProfileNames2,
            (ProfileNames{"AIM", "Ctrl+A", "Jump", "AKM", "Key Off", "Volume +", "", "", "Left Click"}));
}

}  // namespace
}  // namespace orva
