#pragma once
// What each control of the LED page does and when it is shown: the sides of
// the radio pairs with the model field each sets, the mode pictures, the
// cells of the two step bars, and the texts that only come and go with the
// LED kind. Named by their rows in the page tables (core/skin/PageControls.h).

#include <span>
#include <string_view>

#include "core/params/ParamModel.h"
#include "core/session/ParameterState.h"

namespace orva::gui {

// When a control is shown, besides where the layout puts it.
enum class LedGroup {
  Always,
  LeftDpiPair,    // the kinds whose mode the left button + DPI switches
  BrightnessPair, // the streamer's full or half brightness, with its heading
  ModeHeading,    // above the mode pictures, while any is shown
  StreamerMode,   // streamer mode n: the streamer kind, and the mode enabled
  TwoColourMode,  // the two-colour kind
  StreamerBars,   // LED-count bar, speed bar and slider with their texts
};

// Whether the model's kind shows a control of `group`; `index` is the
// control's number in its run (the mode of a mode picture).
bool ledGroupShown(LedGroup group, const ParamModel& model, int index);

// One choice of the page, made by a click on its picture or its caption:
// a side of a radio pair, a mode, a cell of a step bar.
struct LedChoiceRows {
  std::string_view image;  // the picture's row ("Img_LEDOn", "Img_MCULEDMode#")
  std::string_view label;  // its caption's row; empty for a bar cell
  std::string_view radioGroup;  // the choices the arrows move between ("brightness")
  LedGroup group;
  bool barCell;  // lit "Bar1_E" / unlit "Bar1_D", else "RdS_E" / "RdS_D"
  void (*choose)(EditableSettings& state, int index);
  bool (*lit)(const ParamModel& model, int index, bool DPILED_Status);
};
std::span<const LedChoiceRows> ledChoiceRows();
const char* ledChoicePicture(const LedChoiceRows& choice, bool lit);

// The texts and the speed slider: they only come and go.
struct LedShownRow {
  std::string_view name;
  LedGroup group;
  bool numOrder = false;  // the LED-count numbers, ordered by Num_Order
};
std::span<const LedShownRow> ledShownRows();

}  // namespace orva::gui
