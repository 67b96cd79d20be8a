#pragma once
// The edits a user makes to the mouse's settings, each with its rules, for
// the window's pages and orvactl set alike. They change EditableSettings
// (the model, the button codes, the aim value, the macro slots, the fire
// macros) and cannot reach the bytes: the apply encoder makes those. A refused edit
// changes nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/fire/FireMacroBlock.h"
#include "core/fire/FirePhaseFields.h"
#include "core/macros/MacroRecord.h"
#include "core/params/ParamModel.h"
#include "core/session/ParameterState.h"

namespace orva {

enum class EditRefusal {
  None,
  KeepLeftClick,     // the profile would lose its last left click: "Please keep a Left Key"
  NotACode,          // not six hex digits, or no such button
  NoFreeMacroSlot,   // all six device slots hold the macros of other buttons
  NoAimKey,          // no button is an aim key: "Please select an AIM Key in Profile!"
  DpiLevelNotInUse,  // the level lies beyond the DPI count
  NotForThisLed,     // the LED kind has no such setting
  NotInFireMacro,    // the fire macro's block holds no event for that field
  OffsetBeyondY,     // Y + offset would leave -128..127
};

// Through the menus and orvactl set a profile keeps a left click; the
// combination-key dialog may take the last one.
enum class LeftClick { Keep, MayGo };

// Button `button` (0..8) of `profile` (1, 2) gets `code`.
EditRefusal assignButton(EditableSettings& state, int profile, int button, std::string_view code,
                         LeftClick rule = LeftClick::Keep);
// A library macro goes to a device slot as the main page's menu puts it
// there, and the button plays it.
EditRefusal assignLibraryMacro(EditableSettings& state, int profile, int button, const MacroRecord& macro);
// A library macro changed from `before` to `after` (recorded again, edited):
// a button that plays it plays what the library holds now. Every slot a
// button names that holds `before` takes `after`, and the buttons that name
// such a slot follow its stop mode. True when a slot changed.
bool followLibraryMacro(EditableSettings& state, const MacroRecord& before, const MacroRecord& after);

// Every aim key gets the DPI index `index`.
EditRefusal setAimValue(EditableSettings& state, std::uint8_t index);

// DPI levels 1..7: how many are in use (the highest becomes the active
// one), the active one, the DPI index of each and its colour.
void setDpiCount(EditableSettings& state, int count);
EditRefusal setActiveDpi(EditableSettings& state, int level);
void setDpiLevel(EditableSettings& state, int level, int index);
void setDpiColour(EditableSettings& state, int level, const Rgb& colour);

// The LED: its kind (a kind with modes starts at its mode 2), the streamer
// modes the DPI button steps through, the current mode (streamer or
// two-colour) and the streamer's speed step.
using LedModeSet = std::array<bool, kLedModeItems>;
void setLedKind(EditableSettings& state, LedType kind);
EditRefusal setLedModes(EditableSettings& state, const LedModeSet& enabled);
EditRefusal setLedMode(EditableSettings& state, int mode);
EditRefusal setLedSpeed(EditableSettings& state, int step);

// The LED's plain choices: lit or off, how many LEDs the streamer drives,
// full or half brightness, and whether the L-DPI and M-DPI lights show.
void setLedLit(EditableSettings& state, bool lit);
void setLedCount(EditableSettings& state, int count);
void setLedFullBrightness(EditableSettings& state, bool full);
enum class DpiLight { L, M };
void setDpiLight(EditableSettings& state, DpiLight light, bool on);

// The fire key: shots per press (nothing: continuous fire) and the pause
// between them.
void setFireShots(EditableSettings& state, std::optional<int> shots);
void setFirePause(EditableSettings& state, int pause);

// The fields of fire macro `macro` (1..10), each within the fire page's
// range: a field of the block's events (a new Y also resets the macro's Y
// offset to 0, as the page does), whether the burst stops on release, the
// Y offset (refused when Y + offset would not be a signed byte; the page
// corrects it while typing) and the colour.
// Each marks the directory as the one Apply writes.
EditRefusal setFireMacroField(EditableSettings& state, int macro, fire::FireField field, int value);
void setFireMacroRelease(EditableSettings& state, int macro, bool stopsOnRelease);
EditRefusal setFireMacroOffset(EditableSettings& state, int macro, int offset);
void setFireMacroColour(EditableSettings& state, int macro, const Rgb& colour);

// The plain choices of ParameterA: how the sensor is mounted (item 0..7 of
// its list: 0°, 90°, 180°, 270°, X mirrored, Y mirrored, axes swapped and
// inverted, axes swapped), whether the fire key fires with Fn + left button
// or the left button alone, pointer smoothing, and whether the mouse keeps
// its key mode at power-up (when it does not, it starts in profile 1, which
// becomes the active one).
void setSensorOrientation(EditableSettings& state, int item);
void setFireWithFn(EditableSettings& state, bool withFn);
void setSmoothing(EditableSettings& state, bool on);
void setKeyModeSaved(EditableSettings& state, bool saved);

// The fire macros as the fire page found them when it opened, for its
// Cancel: the blocks, Y offsets and colours, and whether they were edited.
struct FireMacroEdits {
  fire::FireMacroBlocks blocks{};
  decltype(ParamModel::edt_YOffset) yOffsets{};
  decltype(ParamModel::edt_FireMacroColor) colours{};
  bool edited = false;
};
FireMacroEdits fireMacroEditsOf(const EditableSettings& state);
void restoreFireMacros(EditableSettings& state, const FireMacroEdits& edits);

// The window's clicks, each by its control's rule: a count cell and a speed
// cell of the LED page, the speed slider let go at `position`, a DPI level
// cell (the next level adds one, the last one in use takes it away), a long
// press option turned over, continuous fire turned over, the profile shown
// made the one the mouse runs.
void clickLedCountCell(EditableSettings& state, int cell);
void clickLedSpeedCell(EditableSettings& state, int cell);
void releaseLedSpeedSlider(EditableSettings& state, int position);
void clickDpiLevel(EditableSettings& state, int level);
void toggleLongPressOption(EditableSettings& state, int option);
void toggleFireContinuous(EditableSettings& state);
void setActiveProfile(EditableSettings& state, int profile);

// What holding a button does: the middle or the DPI button switches the
// profiles (never both), the gun key its own long press.
enum class LongPress { None, MiddleButton, DpiButton };
void setLongPress(EditableSettings& state, LongPress way);
void setGunPress(EditableSettings& state, bool on);

}  // namespace orva
