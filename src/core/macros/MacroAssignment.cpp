/*
 * Decides whether a library macro can be placed on a button and which reference code that button
 * gets. In EEPROM mode a device slot is chosen among those the other buttons leave free. In driver
 * mode an entry is matched by name or appended. Both paths check the left-click rule before
 * touching any slot, and return the button's resulting code in every outcome.
 */
#include "core/macros/MacroAssignment.h"

#include <algorithm>

#include "core/keys/KeyCode.h"
#include "core/macros/MacroReferenceCode.h"

namespace orva {

namespace {

constexpr std::string_view kNoFunctionCode = "000000";

// The slot stays 0 in a refusal.
MacroAssignment refused(MacroAssignOutcome outcome, std::string code) {
  MacroAssignment result;
  result.outcome = outcome;
  result.code = std::move(code);
  return result;
}

}  // namespace

MacroAssignment AssignMacroToButton(DeviceMacroSlots& slots, const MacroRecord& macro, MenuTarget target,
                                    const ProfileCodes& profile1, const ProfileCodes& profile2, int profile,
                                    int button, const LeftClickRule& keepsLeftClick) {
  // These are working copies. Blanking this button's code with kNoFunctionCode keeps the macro it
  // holds now from counting as a used slot.
  ProfileCodes without1 = profile1;
  ProfileCodes without2 = profile2;
  ProfileCodes& own = profile == 1 ? without1 : without2;
  const std::string previous = own[button];
  own[button] = kNoFunctionCode;

  const auto slot = SelectMacroSlot(target, usedMacroSlots(without1, without2), macro.name, slots.records());
  // NoFreeSlot gives back the button's previous code, so the caller can leave it unchanged.
  if (!slot) return refused(MacroAssignOutcome::NoFreeSlot, previous);

  const std::string code = MacroReferenceCode(stopModeOf(macro.data), MacroSlotAddress(*slot));
  // The rule is checked against the unmodified profile, with code as this button's new value.
  if (!keepsLeftClick(profile == 1 ? profile1 : profile2, button, code)) {
    return refused(MacroAssignOutcome::LeftClickNeeded, std::string(kLeftClickCode));
  }
  // The record is stored only after both checks pass, so a refusal never changes the slots.
  slots.store(*slot, macro);
  return {MacroAssignOutcome::Assigned, *slot, code};
}

MacroAssignment AssignDriverMacroToButton(DriverMacroSlots& slots, const DriverMacroRecord& macro,
                                          const ProfileCodes& codes, int button,
                                          const LeftClickRule& keepsLeftClick) {
  const auto found = std::ranges::find_if(slots, [&](const DriverMacroRecord& e) { return e.name == macro.name; });
  // When the name is missing, entry equals slots.size(): the index the appended record will take.
  const int entry = static_cast<int>(found - slots.begin());
  if (entry >= kDriverMacroSlotLimit) return refused(MacroAssignOutcome::NoFreeSlot, codes[button]);

  const std::string code = MacroReferenceCode(stopModeOf(macro.data), DriverMacroSlotAddress(entry));
  if (!keepsLeftClick(codes, button, code)) {
    return refused(MacroAssignOutcome::LeftClickNeeded, std::string(kLeftClickCode));
  }
  // The append comes last, after both refusals are ruled out, so a matched entry is reused without
  // a duplicate.
  if (found == slots.end()) slots.push_back(macro);
  return {MacroAssignOutcome::Assigned, entry, code};
}

}  // namespace orva
