/*
 * Translates between a button's six-hex-digit code and the name the window shows, in both
 * directions. CodeToName first tries the fixed-code table on the whole upper-case text, then goes
 * by the type byte to the aim name, a modifier-plus-key name, a macro slot's name or a gun name.
 * NameToCode searches fixed names, the aim name, keyboard names and then gun names; macro slot
 * names map only from code to name. Names come from the text lookup, so both directions follow the
 * language loaded in KeyNaming.
 */
#include "core/session/KeyNames.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/keys/KeyTable.h"
#include "core/macros/DriverMacroSlots.h"
#include "core/macros/MacroSlots.h"

namespace orva {
namespace {

struct NamedCode {
  std::string_view code;
  std::string_view textKey;
};

// Fixed codes, compared as whole texts: a code that differs in a data byte
// has no name of these.
constexpr NamedCode kFixedCodes[] = {
    {"010100", "Str210"}, {"010200", "Str211"}, {"010400", "Str212"}, {"010800", "Str213"},
    {"011000", "Str214"}, {kFireKeyCode, "Str220"}, {"090000", "Str221"},
    {"0D0000", "Str223"}, {"000000", "Str224"}, {"0F0000", "Str225"}, {"100000", "Str226"},
    {"050000", "Str231"}, {"070000", "Str232"}, {"080000", "Str233"},
    {"030194", "Str240"}, {"030192", "Str241"}, {"03018A", "Str242"}, {"020807", "Str243"},
    {"0300CD", "Str250"}, {"0300B7", "Str251"}, {"0300B6", "Str252"}, {"0300B5", "Str253"},
    {"0300E9", "Str254"}, {"0300EA", "Str255"}, {"0300E2", "Str256"},
    {"030223", "Str260"}, {"030221", "Str261"}, {"030224", "Str262"}, {"030225", "Str263"},
    {"030226", "Str264"}, {"030227", "Str265"}, {"03022A", "Str266"},
};
constexpr std::string_view kAimTextKey = "Str222";

// Gun presets; guns 6 and 7 come in variants that share a name.
constexpr NamedCode kGunCodes[] = {
    {"0C0101", "Str600"}, {"0C0202", "Str601"}, {"0C0303", "Str602"}, {"0C0404", "Str603"},
    {"0C0505", "Str604"}, {"0C0606", "Str605"}, {"0C0607", "Str605"}, {"0C0808", "Str606"},
    {"0C0809", "Str606"}, {"0C080A", "Str606"},
};
// When gun key scripts are present, a gun code is named by its 1-based position in the scripts
// after this prefix, with no space: the third script is "Fire Macro3".
constexpr std::string_view kFireMacroPrefix = "Fire Macro";

struct ModifierName {
  std::uint8_t bit;
  std::string_view text;
};
constexpr ModifierName kModifierNames[] = {
    {kModifierCtrl, "Ctrl+"}, {kModifierShift, "Shift+"}, {kModifierAlt, "Alt+"}, {kModifierWin, "Win+"}};

constexpr int kByteBits = 8;

// A linear search in which the first entry with that code wins.
std::optional<std::string_view> textKeyOf(std::string_view code, std::span<const NamedCode> table) {
  const auto found =
      std::find_if(table.begin(), table.end(), [code](const NamedCode& n) { return n.code == code; });
  if (found == table.end()) return std::nullopt;
  return found->textKey;
}

// Modifiers come in kModifierNames order, then the usage name. A code with modifiers and no usage
// gives a name such as "Ctrl+", and one with neither gives an empty name.
std::string keyboardName(const KeyCode& code) {
  std::string name;
  for (const ModifierName& m : kModifierNames) {
    if (code[1] & m.bit) name += m.text;
  }
  if (code[2] != kNoUsage) name += UsageName(code[2]);
  return name;
}

// Item of the macro slot name list a macro address refers to.
std::optional<int> macroSlotItem(int address, bool eepromMode) {
  if (eepromMode) {
    const auto slot = macroSlotAt(static_cast<std::uint16_t>(address));
    if (!slot) return std::nullopt;
    return *slot - 1;
  }
  const int offset = address - kDriverMacroSlotBase;
  if (offset < 0 || offset % kDriverMacroRecordSize != 0) return std::nullopt;
  return offset / kDriverMacroRecordSize;
}

std::string macroName(const KeyCode& code, const KeyNaming& naming) {
  // The address is built from code bytes 1 and 2, high byte first: bytes 0x01 and 0x80 give
  // 0x0180.
  const int address = (code[1] << kByteBits) | code[2];
  const auto item = macroSlotItem(address, naming.EepromMode);
  if (!item || !naming.macroSlotName) return {};
  return naming.macroSlotName(*item);
}

// codeText must be upper case, as CodeToName makes it, for the gun table comparison to match.
std::string gunName(const KeyCode& code, std::string_view codeText, const KeyNaming& naming) {
  if (naming.FireScriptsPresent) {
    const auto& scripts = naming.gunKeyScripts;
    const auto found = std::find(scripts.begin(), scripts.end(), code);
    if (found == scripts.end()) return {};
    return std::string(kFireMacroPrefix) + std::to_string(found - scripts.begin() + 1);
  }
  const auto key = textKeyOf(codeText, kGunCodes);
  return key ? naming.text(*key) : std::string();
}

// Compares against the shown text, so the first entry with that text wins. For guns that share a
// name, the name gives back the first variant, 0C0606 or 0C0808.
std::optional<std::string_view> codeOf(std::string_view name, std::span<const NamedCode> table,
                                      const KeyNaming& naming) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const NamedCode& n) { return naming.text(n.textKey) == name; });
  if (found == table.end()) return std::nullopt;
  return found->code;
}

// The inverse of keyboardName: modifiers in its order, then a key's name.
std::optional<std::string> keyboardCode(std::string_view name) {
  // Each modifier is stripped at most once and only in Ctrl, Shift, Alt, Win order; one written
  // out of that order stays in the name passed to UsageByName. Modifiers alone still give a code
  // with kNoUsage, while an empty name with no modifier is refused.
  KeyCode code{kTypeKeyboard, 0, kNoUsage};
  for (const ModifierName& m : kModifierNames) {
    if (!name.starts_with(m.text)) continue;
    code[1] |= m.bit;
    name.remove_prefix(m.text.size());
  }
  if (!name.empty()) {
    const auto usage = UsageByName(name);
    if (!usage) return std::nullopt;
    code[2] = *usage;
  } else if (code[1] == 0) {
    return std::nullopt;
  }
  return BytesToCodeText(code);
}

// Mirrors gunName: script names are used when scripts are present, the gun table otherwise.
std::optional<std::string> gunCode(std::string_view name, const KeyNaming& naming) {
  if (!naming.FireScriptsPresent) {
    const auto code = codeOf(name, kGunCodes, naming);
    return code ? std::optional<std::string>(*code) : std::nullopt;
  }
  const auto& scripts = naming.gunKeyScripts;
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    if (name == std::string(kFireMacroPrefix) + std::to_string(i + 1)) return BytesToCodeText(scripts[i]);
  }
  return std::nullopt;
}

}  // namespace

// Order matters: a fixed name wins over the aim name and the keyboard names. The aim code carries
// the current aimValue in byte 1.
std::optional<std::string> NameToCode(std::string_view name, const KeyNaming& naming, std::uint8_t aimValue) {
  if (name.empty()) return std::nullopt;
  if (const auto code = codeOf(name, kFixedCodes, naming)) return std::string(*code);
  if (name == naming.text(kAimTextKey)) return BytesToCodeText({kTypeAim, aimValue, 0});
  if (auto code = keyboardCode(name)) return code;
  return gunCode(name, naming);
}

std::string CodeToName(std::string_view codeText, const KeyNaming& naming) {
  const auto code = CodeTextToBytes(codeText);
  if (!code) return {};
  // Going through the bytes lets lower-case input match the upper-case tables.
  const std::string text = BytesToCodeText(*code);  // upper-case for the comparisons

  // No fixed code is an aim code, so one lookup ahead of the type keeps the
  // order of the rules.
  if (const auto key = textKeyOf(text, kFixedCodes)) return naming.text(*key);
  switch ((*code)[0]) {
    case kTypeAim:
      return naming.text(kAimTextKey);
    case kTypeKeyboard:
      return keyboardName(*code);
    case kTypeMacro:
    case kTypeMacroUntilRelease:
      return macroName(*code, naming);
    case kTypeGun:
      return gunName(*code, text, naming);
    default:
      return {};
  }
}

// Names each button of both profiles independently; a code with no name gives an empty entry.
KeyNames RefreshKeyNames(const ProfileCodes& ProfileCodes1, const ProfileCodes& ProfileCodes2,
                         const KeyNaming& naming) {
  KeyNames names;
  for (int i = 0; i < kButtons; ++i) {
    names.ProfileNames1[i] = CodeToName(ProfileCodes1[i], naming);
    names.ProfileNames2[i] = CodeToName(ProfileCodes2[i], naming);
  }
  return names;
}

}  // namespace orva
