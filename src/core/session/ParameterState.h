#pragma once
// The program's working copy of the mouse's settings: what a user edits
// (EditableSettings) and the bytes of the image made of it. Plain data; the
// edits work on the first, the cycles on the whole.

#include <array>
#include <cstdint>
#include <optional>

#include "core/macros/MacroSlots.h"
#include "core/params/ImageLayout.h"
#include "core/params/ParamModel.h"
#include "core/params/ParamSections.h"

namespace orva {

// The settings in the form a user edits them: the model, the button codes,
// the aim value, the macro slots and the fire macros' blocks, with what is
// known of the fire macros. This is all a page and `orvactl set` may change
// (the edits take it); the bytes made from it are the apply encoder's.
struct EditableSettings {
  ParamModel model;
  ProfileCodes ProfileCodes1;
  ProfileCodes ProfileCodes2;
  std::array<FireMacroBlock, kFireMacroCount> fireMacroBlocks{};
  // The fire macros are the mouse's as last read from it (edits since
  // included); false until they are read, and again after a read of the
  // parameters alone or a whole-image write.
  bool FireDirectoryLoaded = false;
  // A fire macro was edited since it was read from the mouse: only then
  // does Apply write the directory, so that an older copy never goes over
  // what the mouse holds.
  bool fireMacrosEdited = false;
  DeviceMacroSlots macroSlots;
  std::uint8_t AimValue = 0;  // the DPI index every aim key carries
};

// The working copy whole: the settings and the bytes the cycles make of
// them and read into them (the image, its sections, the macro and
// fire-macro areas).
struct ParameterState : EditableSettings {
  Image DataBuf{};
  ParamSections sections;
  std::array<std::uint8_t, kMacroAreaLow.length> macroBufferLow{};
  std::array<std::uint8_t, kMacroAreaHigh.length> macroBufferHigh{};
  std::array<std::uint8_t, kFireMacroDirectory.length> fireMacroDirectory{};
  // The mouse's whole memory as last read or written in full, while nothing
  // has been written to it since: a backup needs no new read then.
  std::optional<Image> mouseImage;
  // How the session reaches the mouse: its own memory (EEPROM mode) or the
  // PC-side driver. Set once where a session starts, from the settings
  // block's Ap_Mode; Apply's image follows it (the fire key's type in the
  // driver's mode).
  bool EepromMode = true;
};

// The button codes of profile 1 or 2.
inline ProfileCodes& profileCodes(EditableSettings& state, int profile) {
  return profile == 2 ? state.ProfileCodes2 : state.ProfileCodes1;
}
inline const ProfileCodes& profileCodes(const EditableSettings& state, int profile) {
  return profile == 2 ? state.ProfileCodes2 : state.ProfileCodes1;
}

}  // namespace orva
