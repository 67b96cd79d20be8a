#pragma once
// The desktop's pointer settings as the advanced page edits them: the
// pointer speed, "Enhance pointer precision" (acceleration), the double-
// click time and the wheel lines (or one screen at a time). The state holds
// the slider positions and the values last written; the rules below are
// the page's, so the window and orvactl change them alike. Where the values
// are kept (the desktop, a file) is the platform's business: it reads and
// writes StoredPointerValues, the settings in the units the tables use.

#include <array>
#include <optional>
#include <string>

#include "core/skin/SliderRuler.h"
#include "core/system/PointerTables.h"

namespace orva {

// MouseSpeed, MouseThreshold1, MouseThreshold2: the acceleration level and
// the two thresholds.
struct AccelValues {
  int MouseSpeed = 0;
  int MouseThreshold1 = 0;
  int MouseThreshold2 = 0;
  bool operator==(const AccelValues&) const = default;
};
inline constexpr AccelValues kPrecisionOn{1, 6, 10};
inline constexpr AccelValues kPrecisionOff{0, 0, 0};

// The settings as a store keeps them; a value it does not have is missing.
struct StoredPointerValues {
  std::optional<int> MouseSensitivity;  // 1..20
  std::optional<int> MouseSpeed;
  std::optional<int> MouseThreshold1;
  std::optional<int> MouseThreshold2;
  std::optional<int> DoubleClickSpeed;  // milliseconds
  std::optional<int> WheelScrollLines;  // kScrollOneScreen: a screen per notch
  bool operator==(const StoredPointerValues&) const = default;
};

struct PointerState {
  int SpeedStep = 6;
  int SensitivityValue = 10;
  AccelValues accel = kPrecisionOn;
  int DoubleClickStep = 7;
  int DoubleClickMs = 480;
  int WheelStep = 3;  // kScrollOneScreen: the screen box is checked
  int WheelLines = 3;
  int LastWheelStep = 3;

  bool precision() const { return accel != kPrecisionOff; }
  bool screenAtATime() const { return WheelStep == kScrollOneScreen; }
  bool operator==(const PointerState&) const = default;
};

// The three sliders: 11 positions over cells of 26 pixels from x = −7.
inline constexpr SliderRuler kPointerSliderRuler{kLastSliderStep - kFirstSliderStep, -7, 26};
enum class PointerSlider { Speed, DoubleClick, Wheel };

// Start-up read (and after every read of the mouse): what cannot be read
// falls back to a sensitivity of 20, no acceleration and 480 ms; a missing
// wheel value leaves the wheel as it is.
void RefreshMouseSystemParameters(PointerState& state, const StoredPointerValues& stored);

// The slider's position 0..10 (the ruler's) becomes its step 1..11.
void sliderReleased(PointerState& state, PointerSlider slider, int position);
void lbl_IsControlClick(PointerState& state);
// Checked: a screen per notch and the wheel slider disabled; unchecked: the
// wheel position before.
void lbl_IsScreenClick(PointerState& state);
// orvactl's form of a setting: speed, double-click and wheel 1..11, the
// wheel also kScrollOneScreen, precision on or off.
void setPointerStep(PointerState& state, PointerSlider slider, int step);
void setPrecision(PointerState& state, bool on);

// ApplyMouseSettings: every value from the state, as written after each
// change (the values written are noted in the state too).
StoredPointerValues ApplyMouseSettings(PointerState& state);

// The four settings a store may hold, each applied or not on its own.
enum class PointerSetting { Speed, Precision, DoubleClick, Wheel };
inline constexpr std::array<PointerSetting, 4> kPointerSettings{PointerSetting::Speed, PointerSetting::Precision,
                                                                 PointerSetting::DoubleClick, PointerSetting::Wheel};

// What became of one setting when the values were written.
enum class PointerOutcome {
  Applied,  // the running desktop uses it now (and keeps it)
  Kept,     // kept in the program's own file only: the desktop has no such setting here
  Failed,   // neither: `why`
};
struct SettingOutcome {
  PointerOutcome outcome = PointerOutcome::Failed;
  std::string why{};
  bool operator==(const SettingOutcome&) const = default;
};
using PointerOutcomes = std::array<SettingOutcome, 4>;  // by PointerSetting

}  // namespace orva
