#pragma once
// The LED settings as the pages edit them: which controls each LED kind
// offers, the step bars, the speed slider, the enabled streamer modes and
// the corrections of typed values. The values live in the model.

#include <array>
#include <string>
#include <string_view>

#include "core/lighting/DpiLevels.h"
#include "core/macros/editor/FieldRules.h"
#include "core/params/ParamModel.h"

namespace orva {

inline constexpr int kLedCountCells = 10;  // cell i stands for i + 3 LEDs
inline constexpr int kMinLedCount = 4;
inline constexpr int kMaxLedCount = 13;
inline constexpr int kLedSpeedCells = 8;   // cell i stands for step i − 1
inline constexpr int kMaxLedSpeedStep = 7;

// The speed slider: positions 0..7 over cells of 30 pixels; its left end is
// the slowest step, 7.
inline constexpr SliderRuler kBreathSpeedRuler{kMaxLedSpeedStep, -15, 30};

// What the LED page offers for a kind.
struct LedKindControls {
  bool leftDpiPair = false;      // LED mode switch by left button + DPI button
  bool streamerModes = false;    // the seven streamer mode pictures
  bool twoColourModes = false;   // the seven two-colour mode pictures
  bool streamerBars = false;     // LED-count bar, speed bar and speed slider
  bool brightnessPair = false;   // the streamer's full or half brightness
  bool colourSwatches = false;   // the DPI levels' colours
  bool operator==(const LedKindControls&) const = default;
};
LedKindControls ledKindControls(LedType kind);
// Those of the model's kind; none while it has no kind.
LedKindControls ledKindControls(const ParamModel& model);

// Whether the LED page shows streamer mode `mode` (1..7): the kind offers
// the streamer modes and the mode is enabled (cb_Mode).
bool streamerModeShown(const ParamModel& model, int mode);
// Whether the page shows any mode picture, for the heading above them.
bool ledModesShown(const ParamModel& model);

// A kind chosen on the engineering page: the kind, and mode 2 for the
// streamer and two-colour kinds.
void chooseLedKind(ParamModel& model, LedType kind);

// Whether cell `cell` (1-based) of a step bar is lit when cell `current`
// is the value: only that cell in the slider style (DPILED_Status), cells
// 1..current in the progress style.
bool barCellLit(int cell, int current, bool DPILED_Status);

// The cell of the LED-count bar for the model's LED count, and the reverse.
int ledCountCell(const ParamModel& model);
void MCULEDNum_OnClick(ParamModel& model, int cell);

// The speed bar's cell for the step (step + 1) and the speed slider's
// position for it (7 − step); a release of the slider at `x` sets the step.
int ledSpeedCell(const ParamModel& model);
int speedSliderPosition(const ParamModel& model);
void slider_Breath_SpeedMouseUp(ParamModel& model, int x);
// The slider snapped to `position` (0..7) on release: the step is 7 − position.
void speedSliderReleased(ParamModel& model, int position);
// MCULEDStep_OnClick: cell `cell` (1..8) of the speed bar is step cell − 1.
void MCULEDStep_OnClick(ParamModel& model, int cell);

// edt_MCULEDNum as typed: 0, 2 and 3 become 4, above 13 becomes 13, empty
// becomes 13; a lone "1" stays while typing (10..13 start with it) and
// becomes 4 when the field is left.
std::string correctLedCount(std::string_view text, bool leaving);
// edt_MCULEDCrtStep as typed: above 7 becomes 7, empty becomes 0.
inline constexpr NumberFieldRule kLedStepRule{0, kMaxLedSpeedStep, 0, false};

// The entries of the streamer's mode box: the language key of mode k's
// name when mode k is enabled, else "" (shown as "------").
inline constexpr std::string_view kDisabledModeEntry = "------";
std::array<std::string, kLedModeItems> streamerModeEntries(const ParamModel& model);
// TLRefreshMCULEDMode: mode `mode` (1..7) enabled or not; the box's first
// entry becomes the current mode.
void TLRefreshMCULEDMode(ParamModel& model, int mode, bool enabled);

// The current mode chosen on the LED page (1..7): a streamer picture sets
// the mode of both kinds, a two-colour picture that of the two-colour kind.
void chooseStreamerMode(ParamModel& model, int mode);
void chooseTwoColourMode(ParamModel& model, int mode);

// Language keys of the mode names: streamer Str821.., two-colour Str828...
std::string streamerModeKey(int mode);
std::string twoColourModeKey(int mode);

}  // namespace orva
