#include "core/session/ButtonSettings.h"

#include "core/keys/KeyCode.h"
#include "core/keys/ProfileKeys.h"
#include "core/session/SettingEdits.h"

namespace orva {

namespace {

constexpr std::string_view kKeepLeftClickText = "Str108";  // "Please keep a Left Key"

// An aim code carries the aim value only until Apply gives every aim key
// the current one, so any two aim codes do the same.
bool sameFunction(const KeyCode& a, const KeyCode& b) { return a == b || (a[0] == kTypeAim && b[0] == kTypeAim); }

bool isMacroReference(const KeyCode& code) { return code[0] == kTypeMacro || code[0] == kTypeMacroUntilRelease; }

// Why an assignment was refused, in words.
std::string refusalText(EditRefusal refusal, const SettingsContext& context) {
  switch (refusal) {
    case EditRefusal::None:
      return {};
    case EditRefusal::KeepLeftClick:
      return context.naming.text(kKeepLeftClickText);
    case EditRefusal::NoFreeMacroSlot:
      return "no device macro slot is free: all six hold the macros of other buttons";
    default:
      return "that is no code of a button";
  }
}

}  // namespace

std::string assignButton(EditableSettings& state, int profile, int button, std::string_view value,
                         const SettingsContext& context) {
  std::optional<std::string> code;
  if (CodeTextToBytes(value)) {
    code = std::string(value);
  } else {
    code = NameToCode(value, context.naming, state.AimValue);
  }
  if (!code) {
    if (context.libraryMacro) {
      if (const auto macro = context.libraryMacro(value)) {
        return refusalText(assignLibraryMacro(state, profile, button, *macro), context);
      }
    }
    return "that is no function's name as the window shows it (such as \"Right Click\", \"DPI +\", \"Ctrl+A\"), "
           "no macro of the library and no code of six hex digits";
  }
  return refusalText(orva::assignButton(state, profile, button, *code), context);
}

std::string buttonValue(const EditableSettings& state, int profile, int button, const std::string& name,
                        const SettingsContext& context) {
  const std::string& code = profileCodes(state, profile)[button];
  const auto bytes = CodeTextToBytes(code);
  if (!bytes || name.empty() || CodeTextToBytes(name)) return code;
  if (const auto back = NameToCode(name, context.naming, state.AimValue)) {
    return sameFunction(*CodeTextToBytes(*back), *bytes) ? name : code;
  }
  // A name NameToCode does not know is a slot's macro name.
  return isMacroReference(*bytes) ? name : code;
}

}  // namespace orva
