/*
 * Rules for the LED page, all reading and writing ParamModel fields. The LED kind decides which
 * control groups exist; the streamer's enabled-mode flags then decide which mode pictures and box
 * entries appear. Bar cells, slider positions and typed text are converted to and from the stored
 * LED count, speed step and current-mode indexes. The current-mode fields hold mode − 1, while the
 * functions here take modes 1..7.
 */
#include "core/lighting/LedEffects.h"

#include <algorithm>

namespace orva {

LedKindControls ledKindControls(LedType kind) {
  switch (kind) {
    case LedType::MCULED:
      return {.leftDpiPair = true, .streamerModes = true, .streamerBars = true, .brightnessPair = true,
              .colourSwatches = true};
    case LedType::RBLED: return {.leftDpiPair = true, .twoColourModes = true};
    case LedType::SyncLED:
    case LedType::BreLED: return {};
  }
  return {};
}

LedKindControls ledKindControls(const ParamModel& model) {
  // A model without a kind gets every flag false.
  return model.ledType ? ledKindControls(*model.ledType) : LedKindControls{};
}

bool streamerModeShown(const ParamModel& model, int mode) {
  // The range check comes first, so cb_Mode is indexed only with 0..kLedModeItems − 1.
  return mode >= 1 && mode <= kLedModeItems && ledKindControls(model).streamerModes && model.cb_Mode[mode - 1];
}

bool ledModesShown(const ParamModel& model) {
  if (ledKindControls(model).twoColourModes) return true;
  for (int mode = 1; mode <= kLedModeItems; ++mode) {
    if (streamerModeShown(model, mode)) return true;
  }
  return false;
}

void chooseLedKind(ParamModel& model, LedType kind) {
  model.ledType = kind;
  // Storing index 1 selects mode 2.
  if (kind == LedType::MCULED) model.cb_MCULEDCurrentMode = 1;
  if (kind == LedType::RBLED) model.cb_RBLEDCurrentMode = 1;
}

bool barCellLit(int cell, int current, bool DPILED_Status) {
  // Cell 3 with current 5 is unlit in the slider style and lit in the progress style.
  return DPILED_Status ? cell == current : cell <= current;
}

// 4 LEDs is cell 1 and 13 LEDs is cell 10; MCULEDNum_OnClick does the reverse.
int ledCountCell(const ParamModel& model) { return model.edt_MCULEDNum - (kMinLedCount - 1); }

void MCULEDNum_OnClick(ParamModel& model, int cell) {
  if (cell >= 1 && cell <= kLedCountCells) model.edt_MCULEDNum = cell + kMinLedCount - 1;
}

int ledSpeedCell(const ParamModel& model) { return model.edt_MCULEDCrtStep + 1; }

// The slider runs opposite to the step: step 0 is position 7.
int speedSliderPosition(const ParamModel& model) { return kMaxLedSpeedStep - model.edt_MCULEDCrtStep; }

void slider_Breath_SpeedMouseUp(ParamModel& model, int x) {
  speedSliderReleased(model, kBreathSpeedRuler.positionAt(x));
}

void speedSliderReleased(ParamModel& model, int position) {
  // Out-of-range positions are clamped first: position 2 gives step 5, and position 9 gives step
  // 0.
  model.edt_MCULEDCrtStep = kMaxLedSpeedStep - std::clamp(position, 0, kMaxLedSpeedStep);
}

void MCULEDStep_OnClick(ParamModel& model, int cell) {
  if (cell >= 1 && cell <= kLedSpeedCells) model.edt_MCULEDCrtStep = cell - 1;
}

std::string correctLedCount(std::string_view text, bool leaving) {
  std::string digits;
  for (char c : text) {
    // Non-digits are dropped, so "1a2" is read as 12.
    if (c >= '0' && c <= '9') digits += c;
  }
  if (digits.empty()) return std::to_string(kMaxLedCount);
  if (digits == "1") return leaving ? std::to_string(kMinLedCount) : digits;
  // More than two digits is above 13 whatever they are.
  const int value = digits.size() > 2 ? kMaxLedCount + 1 : std::stoi(digits);
  // "0" clamps up to 4, "07" reads as 7, and "25" clamps down to 13.
  return std::to_string(std::clamp(value, kMinLedCount, kMaxLedCount));
}

std::array<std::string, kLedModeItems> streamerModeEntries(const ParamModel& model) {
  std::array<std::string, kLedModeItems> entries;
  for (int k = 1; k <= kLedModeItems; ++k) {
    // Disabled modes keep an empty string, which the page shows as kDisabledModeEntry.
    if (model.cb_Mode[k - 1]) entries[k - 1] = streamerModeKey(k);
  }
  return entries;
}

void TLRefreshMCULEDMode(ParamModel& model, int mode, bool enabled) {
  if (mode < 1 || mode > kLedModeItems) return;
  model.cb_Mode[mode - 1] = enabled;
  // Whatever mode changed, the current mode drops back to index 0.
  model.cb_MCULEDCurrentMode = 0;
}

void chooseStreamerMode(ParamModel& model, int mode) {
  if (mode < 1 || mode > kLedModeItems) return;
  model.cb_MCULEDCurrentMode = mode - 1;
  // A streamer picture also sets the two-colour kind's current mode, to the same index.
  model.cb_RBLEDCurrentMode = mode - 1;
}

void chooseTwoColourMode(ParamModel& model, int mode) {
  if (mode >= 1 && mode <= kLedModeItems) model.cb_RBLEDCurrentMode = mode - 1;
}

// Streamer mode 1 is Str821 and mode 7 is Str827; two-colour mode 1 is Str828.
std::string streamerModeKey(int mode) { return "Str" + std::to_string(820 + mode); }
std::string twoColourModeKey(int mode) { return "Str" + std::to_string(827 + mode); }

}  // namespace orva
