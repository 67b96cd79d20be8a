/*
 * Carries out the user's edits on EditableSettings, so the window's pages and orvactl set change
 * the same state by the same rules. Where an edit has a rule, it is checked first, and a refusal
 * returns an EditRefusal before anything is written. Many edits pass straight to the page's
 * control handlers (IB_ComboKeyClick, cb_CPIStepChange, CurrentDPI_OnClick and others), so a typed
 * edit behaves like the matching click. Fire macro edits set FireDirectoryLoaded, and edits to the
 * blocks also set fireMacrosEdited. fireMacroEditsOf and restoreFireMacros copy out and put back
 * the fire page's state for its Cancel.
 */
#include "core/session/SettingEdits.h"

#include "core/fire/FireFieldRules.h"
#include "core/fire/FireKeySettings.h"
#include "core/keys/AimKeyRewrite.h"
#include "core/keys/KeyCode.h"
#include "core/keys/LongPressOptions.h"
#include "core/keys/ProfileKeys.h"
#include "core/lighting/DpiLevels.h"
#include "core/lighting/LedEffects.h"
#include "core/macros/MacroAssignment.h"
#include "core/macros/MacroReferenceCode.h"

namespace orva {
namespace {

// Profiles run from 1 to kProfileCount and buttons from 0 to kButtons - 1. The callers report a
// failure here as NotACode.
bool validButton(int profile, int button) {
  return profile >= 1 && profile <= kProfileCount && button >= 0 && button < kButtons;
}

// Option numbers as IB_ComboKeyClick and longPressOption take them.
enum LongPressOption { kMiddleButtonOption = 1, kDpiButtonOption = 2, kGunKeyOption = 3 };

// IB_ComboKeyClick turns an option over, so it is called only when the option differs from `on`.
// An unconditional call would flip an option that is already as wanted.
void setOption(ParamModel& model, int option, bool on) {
  if (longPressOption(model, option) != on) IB_ComboKeyClick(model, option);
}

}  // namespace

EditRefusal assignButton(EditableSettings& state, int profile, int button, std::string_view code, LeftClick rule) {
  // A bad profile or button and a text that CodeTextToBytes refuses both give NotACode.
  if (!validButton(profile, button) || !CodeTextToBytes(code)) return EditRefusal::NotACode;
  ProfileCodes& codes = profileCodes(state, profile);
  // The left-click check runs on the codes before the change. LeftClick::MayGo skips it.
  if (rule == LeftClick::Keep && !keepsLeftClick(codes, button, code)) return EditRefusal::KeepLeftClick;
  setKeyCode(codes, button, code);
  return EditRefusal::None;
}

EditRefusal assignLibraryMacro(EditableSettings& state, int profile, int button, const MacroRecord& macro) {
  if (!validButton(profile, button)) return EditRefusal::NotACode;
  // keepsLeftClick is passed on so the macro assignment applies the same left-click rule. Only an
  // Assigned outcome writes done.code to the button.
  const MacroAssignment done = AssignMacroToButton(state.macroSlots, macro, MenuTarget::MainPage, state.ProfileCodes1,
                                                   state.ProfileCodes2, profile, button, keepsLeftClick);
  switch (done.outcome) {
    case MacroAssignOutcome::Assigned:
      setKeyCode(profileCodes(state, profile), button, done.code);
      return EditRefusal::None;
    case MacroAssignOutcome::LeftClickNeeded:
      return EditRefusal::KeepLeftClick;
    case MacroAssignOutcome::NoFreeSlot:
      // Falls through to the return below, as does any outcome not listed here.
      break;
  }
  return EditRefusal::NoFreeMacroSlot;
}

bool followLibraryMacro(EditableSettings& state, const MacroRecord& before, const MacroRecord& after) {
  // An unchanged record has nothing to follow.
  if (before == after) return false;
  // Only slots that some button of either profile names are considered, so an unused slot holding
  // `before` keeps it.
  const UsedMacroSlots used = usedMacroSlots(state.ProfileCodes1, state.ProfileCodes2);
  bool followed = false;
  // Slots are numbered from 1, but `used` is indexed from 0.
  for (int slot = 1; slot <= kMacroSlotCount; ++slot) {
    if (!used[slot - 1] || state.macroSlots.slot(slot) != before) continue;
    state.macroSlots.store(slot, after);
    // The new code is built from the new record's stop mode and the slot's address, so the buttons
    // take over the changed stop mode.
    const std::string code = MacroReferenceCode(stopModeOf(after.data), MacroSlotAddress(slot));
    for (ProfileCodes* codes : {&state.ProfileCodes1, &state.ProfileCodes2}) {
      for (int button = 0; button < kButtons; ++button) {
        // Buttons are matched by the slot address alone, so a code still carrying the old stop
        // mode matches too.
        if (macroReferenceAddress((*codes)[button]) == MacroSlotAddress(slot)) setKeyCode(*codes, button, code);
      }
    }
    followed = true;
  }
  return followed;
}

EditRefusal setAimValue(EditableSettings& state, std::uint8_t index) {
  // Without any aim key, nothing is written and AimValue keeps its old value.
  if (!RefreshAIMKey(state.ProfileCodes1, state.ProfileCodes2)) return EditRefusal::NoAimKey;
  setAimKeys(state.ProfileCodes1, state.ProfileCodes2, index);
  state.AimValue = index;
  return EditRefusal::None;
}

void setDpiCount(EditableSettings& state, int count) { cb_CPIStepChange(state.model, count); }

EditRefusal setActiveDpi(EditableSettings& state, int level) {
  // CurrentDPI_OnClick gives false for a level beyond the DPI count.
  return CurrentDPI_OnClick(state.model, level) ? EditRefusal::None : EditRefusal::DpiLevelNotInUse;
}

// Levels are 1-based: level 1 writes cb_CPI[0]. Nothing checks the range here.
void setDpiLevel(EditableSettings& state, int level, int index) { state.model.cb_CPI[level - 1] = index; }

void setDpiColour(EditableSettings& state, int level, const Rgb& colour) {
  state.model.edt_CPIColor[level - 1] = colour;
}

void setLedKind(EditableSettings& state, LedType kind) { chooseLedKind(state.model, kind); }

// Only the streamer has modes to enable and a speed.
EditRefusal setLedModes(EditableSettings& state, const LedModeSet& enabled) {
  if (state.model.ledType != LedType::MCULED) return EditRefusal::NotForThisLed;
  // Item k is streamer mode k + 1.
  for (int k = 0; k < kLedModeItems; ++k) TLRefreshMCULEDMode(state.model, k + 1, enabled[k]);
  return EditRefusal::None;
}

EditRefusal setLedMode(EditableSettings& state, int mode) {
  // The streamer and the two-colour LED have their own mode handlers; any other kind is refused.
  if (state.model.ledType == LedType::MCULED) {
    chooseStreamerMode(state.model, mode);
  } else if (state.model.ledType == LedType::RBLED) {
    chooseTwoColourMode(state.model, mode);
  } else {
    return EditRefusal::NotForThisLed;
  }
  return EditRefusal::None;
}

EditRefusal setLedSpeed(EditableSettings& state, int step) {
  if (state.model.ledType != LedType::MCULED) return EditRefusal::NotForThisLed;
  state.model.edt_MCULEDCrtStep = step;
  return EditRefusal::None;
}

// Stored inverted: rb_LEDOff set means the LED is dark.
void setLedLit(EditableSettings& state, bool lit) { state.model.rb_LEDOff = !lit; }

void setLedCount(EditableSettings& state, int count) { state.model.edt_MCULEDNum = count; }

void setLedFullBrightness(EditableSettings& state, bool full) { state.model.rb_MCULED3Control = full; }

// L selects rb_LCPIOn, and M selects rb_B4CPIOn.
void setDpiLight(EditableSettings& state, DpiLight light, bool on) {
  (light == DpiLight::L ? state.model.rb_LCPIOn : state.model.rb_B4CPIOn) = on;
}

// The toggle runs only when continuous fire disagrees with the request. Shots = 3 while continuous
// is on: true != false, so it toggles off, then stores 3. nullopt while continuous is on: no
// toggle.
void setFireShots(EditableSettings& state, std::optional<int> shots) {
  // The shot count is kept only while continuous fire is off.
  if (state.model.cb_IsFireContinue != !shots.has_value()) fire::lbl_FireContinueClick(state.model);
  if (shots) fire::setFireKeyShots(state.model, *shots);
}

void setFirePause(EditableSettings& state, int pause) { state.model.edt_FireTime = pause; }

EditRefusal setFireMacroField(EditableSettings& state, int macro, fire::FireField field, int value) {
  FireMacroBlock& block = state.fireMacroBlocks[macro - 1];
  // FillPhaseFields locates the block's event fields. A field with no event in the block is
  // refused before any flag is set.
  if (!fire::patchFireField(block, fire::FillPhaseFields(block).positions, field, value)) {
    return EditRefusal::NotInFireMacro;
  }
  // The old offset was checked against the old Y, so it is reset rather than kept.
  if (field == fire::FireField::Y) state.model.edt_YOffset[macro - 1] = 0;
  // Both flags are set: the directory is the one Apply writes, and the blocks themselves changed.
  state.FireDirectoryLoaded = true;
  state.fireMacrosEdited = true;
  return EditRefusal::None;
}

void setFireMacroRelease(EditableSettings& state, int macro, bool stopsOnRelease) {
  fire::setStopMode(state.fireMacroBlocks[macro - 1], stopsOnRelease ? StopMode::StopOnRelease : StopMode::PlayToEnd);
  state.FireDirectoryLoaded = true;
  state.fireMacrosEdited = true;
}

EditRefusal setFireMacroOffset(EditableSettings& state, int macro, int offset) {
  const int y = fire::FillPhaseFields(state.fireMacroBlocks[macro - 1]).fields.y;
  // correctedYOffset returns another value when the offset needs correcting. That case is refused
  // here rather than stored corrected.
  if (fire::correctedYOffset(y, offset) != offset) return EditRefusal::OffsetBeyondY;
  state.model.edt_YOffset[macro - 1] = offset;
  // Offsets and colours live in the model, so only the directory flag is set, not
  // fireMacrosEdited.
  state.FireDirectoryLoaded = true;
  return EditRefusal::None;
}

void setFireMacroColour(EditableSettings& state, int macro, const Rgb& colour) {
  state.model.edt_FireMacroColor[macro - 1] = colour;
  state.FireDirectoryLoaded = true;
}

void setSensorOrientation(EditableSettings& state, int item) {
  // An item outside the list is ignored, and no refusal is reported.
  if (item >= 0 && item < kSensorOrientationItems) state.model.cb_SensorOri = item;
}

void setFireWithFn(EditableSettings& state, bool withFn) { state.model.rb_FireFnOn = withFn; }

void setSmoothing(EditableSettings& state, bool on) { state.model.cb_Smooth = on; }

void setKeyModeSaved(EditableSettings& state, bool saved) {
  state.model.rb_Save = saved;
  // A mouse that does not keep its key mode starts in profile 1, so profile 1 becomes the active
  // one.
  if (!saved) setActiveProfile(state, 1);
}

FireMacroEdits fireMacroEditsOf(const EditableSettings& state) {
  // A copy of all four parts that restoreFireMacros puts back.
  return {state.fireMacroBlocks, state.model.edt_YOffset, state.model.edt_FireMacroColor, state.fireMacrosEdited};
}

void restoreFireMacros(EditableSettings& state, const FireMacroEdits& edits) {
  state.fireMacroBlocks = edits.blocks;
  state.model.edt_YOffset = edits.yOffsets;
  state.model.edt_FireMacroColor = edits.colours;
  state.fireMacrosEdited = edits.edited;
}

// These pass a click straight to its control handler, which holds the control's rule.
void clickLedCountCell(EditableSettings& state, int cell) { MCULEDNum_OnClick(state.model, cell); }
void clickLedSpeedCell(EditableSettings& state, int cell) { MCULEDStep_OnClick(state.model, cell); }
void releaseLedSpeedSlider(EditableSettings& state, int position) { speedSliderReleased(state.model, position); }
void clickDpiLevel(EditableSettings& state, int level) { DPILevel_OnClick(state.model, level); }
void toggleLongPressOption(EditableSettings& state, int option) { IB_ComboKeyClick(state.model, option); }
void toggleFireContinuous(EditableSettings& state) { fire::lbl_FireContinueClick(state.model); }
// Profile 2 gives cb_KeyMode 1; any other value gives 0.
void setActiveProfile(EditableSettings& state, int profile) { state.model.cb_KeyMode = profile == 2 ? 1 : 0; }

void setLongPress(EditableSettings& state, LongPress way) {
  // Both options are set from one value, so at most one is on; LongPress::None turns both off.
  setOption(state.model, kMiddleButtonOption, way == LongPress::MiddleButton);
  setOption(state.model, kDpiButtonOption, way == LongPress::DpiButton);
}

void setGunPress(EditableSettings& state, bool on) { setOption(state.model, kGunKeyOption, on); }

}  // namespace orva
