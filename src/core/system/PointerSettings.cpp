/*
 * Keeps the advanced page's pointer sliders and the stored pointer values in step through one
 * shared PointerState. RefreshMouseSystemParameters turns a store's values into slider steps. The
 * slider, click and orvactl setters change only the steps and the acceleration triple.
 * ApplyMouseSettings turns the steps back into values for the store. LastWheelStep remembers the
 * wheel slider while one screen per notch is chosen, so unchecking that box can return to it.
 */
#include "core/system/PointerSettings.h"

#include <algorithm>

namespace orva {
namespace {

constexpr int kUnreadableSensitivity = 20;
constexpr int kUnreadableDoubleClickMs = 480;

// A ruler position becomes a step offset by kFirstSliderStep, and anything outside the ruler is
// clamped into the step range.
int stepOf(int position) { return std::clamp(position + kFirstSliderStep, kFirstSliderStep, kLastSliderStep); }

}  // namespace

void RefreshMouseSystemParameters(PointerState& state, const StoredPointerValues& stored) {
  state.SensitivityValue = stored.MouseSensitivity.value_or(kUnreadableSensitivity);
  state.SpeedStep = SpeedStepForSensitivity(state.SensitivityValue);
  state.accel = {stored.MouseSpeed.value_or(0), stored.MouseThreshold1.value_or(0),
                 stored.MouseThreshold2.value_or(0)};
  state.DoubleClickMs = stored.DoubleClickSpeed.value_or(kUnreadableDoubleClickMs);
  state.DoubleClickStep = DoubleClickStepForMs(state.DoubleClickMs);
  // This return comes last, so a missing wheel value still lets every other field refresh.
  if (!stored.WheelScrollLines) return;
  state.WheelLines = *stored.WheelScrollLines;
  if (state.WheelLines == kScrollOneScreen) {
    state.WheelStep = kScrollOneScreen;
    // There is no wheel step to remember while one screen is read, so unchecking the box later
    // starts from the first step.
    state.LastWheelStep = kFirstSliderStep;
  } else {
    state.WheelStep = WheelStepForScrollLines(state.WheelLines);
    state.LastWheelStep = state.WheelStep;
  }
}

void sliderReleased(PointerState& state, PointerSlider slider, int position) {
  setPointerStep(state, slider, stepOf(position));
}

void setPointerStep(PointerState& state, PointerSlider slider, int step) {
  switch (slider) {
    case PointerSlider::Speed: state.SpeedStep = step; break;
    case PointerSlider::DoubleClick: state.DoubleClickStep = step; break;
    case PointerSlider::Wheel:
      state.WheelStep = step;
      // orvactl may pass kScrollOneScreen here, which leaves the remembered wheel step untouched.
      if (step != kScrollOneScreen) state.LastWheelStep = step;
      break;
  }
}

void setPrecision(PointerState& state, bool on) { state.accel = on ? kPrecisionOn : kPrecisionOff; }

void lbl_IsControlClick(PointerState& state) { setPrecision(state, !state.precision()); }

void lbl_IsScreenClick(PointerState& state) {
  state.WheelStep = state.screenAtATime() ? state.LastWheelStep : kScrollOneScreen;
}

StoredPointerValues ApplyMouseSettings(PointerState& state) {
  state.SensitivityValue = MouseSensitivityForStep(state.SpeedStep);
  state.DoubleClickMs = DoubleClickMsForStep(state.DoubleClickStep);
  state.WheelLines = WheelScrollLinesForStep(state.WheelStep);
  return {state.SensitivityValue,  state.accel.MouseSpeed,  state.accel.MouseThreshold1,
          state.accel.MouseThreshold2, state.DoubleClickMs, state.WheelLines};
}

}  // namespace orva
