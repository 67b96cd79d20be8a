/*
 * Gathers what key naming needs from the settings block and the gun key scripts, then names the
 * buttons of both profiles, adding the working copy's macro slot names as a lookup.
 */
#include "core/session/ButtonNames.h"

namespace orva {

fire::GunKeyScriptStore loadGunKeyScripts(const OrgSettings& org, const std::string& appFolder, std::string& error) {
  return fire::GunKeyScriptStore::load(dataFilePath(org, appFolder, fire::kGunKeyScriptsFileName), error);
}

KeyNaming keyNaming(const OrgSettings& org, TextLookup text, const fire::GunKeyScriptStore& scripts) {
  KeyNaming naming;
  naming.text = std::move(text);
  naming.EepromMode = org.EepromMode;
  naming.FireScriptsPresent = scripts.FireScriptsPresent();
  naming.gunKeyScripts = scripts.scripts();
  return naming;
}

KeyNames buttonNames(const EditableSettings& state, KeyNaming naming) {
  const auto slotNames = state.macroSlots.RefreshMacroName();
  // The names are captured by value, so the lookup does not depend on state; items outside
  // 0..kMacroSlotCount-1 get an empty name.
  naming.macroSlotName = [slotNames](int item) {
    return item >= 0 && item < kMacroSlotCount ? slotNames[item] : std::string();
  };
  return RefreshKeyNames(state.ProfileCodes1, state.ProfileCodes2, naming);
}

}  // namespace orva
