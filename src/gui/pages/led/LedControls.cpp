/*
 * Tables of the LED page's controls. Each choice entry pairs the skin rows of a picture and its
 * caption with a core edit and a test of whether the choice is lit. Entries that are only shown
 * pair a row with the group that decides when it shows. The page finds entries by row name; a
 * click calls `choose`, and `lit` picks the picture. `ledGroupShown` turns a group into a yes or
 * no from the model's LED kind.
 */
#include "gui/pages/led/LedControls.h"

#include <array>

#include "core/lighting/LedEffects.h"
#include "core/session/SettingEdits.h"

namespace orva::gui {
namespace {

// A side of a radio pair: its picture and caption call `edit`, the core
// edit that chooses this side; the pair's field shows which side is lit.
template <RadioPair ParamModel::*field, bool value>
constexpr LedChoiceRows side(std::string_view image, std::string_view label, std::string_view radioGroup,
                             void (*edit)(EditableSettings&, int), LedGroup group = LedGroup::Always) {
  // The side is lit when the pair's model field equals `value`, so the two sides of one field are
  // never lit together. The index and the third argument are ignored.
  return {image, label, radioGroup, group, false, edit,
          [](const ParamModel& model, int, bool) { return model.*field == value; }};
}

// The edits of the pairs' sides (a pair has no index).
template <bool on>
void chooseLit(EditableSettings& state, int) { setLedLit(state, on); }
// These adapt the core edits to the `(state, index)` form of the table's function pointer; a pair
// has no index, so it is dropped.
template <DpiLight light, bool on>
void chooseDpiLight(EditableSettings& state, int) { setDpiLight(state, light, on); }
// Chooses the full or the reduced brightness, matching the brightness pair's two sides.
template <bool full>
void chooseBrightness(EditableSettings& state, int) { setLedFullBrightness(state, full); }

// The key-mode saving pair is an engineering setting: the page does not offer it.
constexpr std::array kChoices{
    side<&ParamModel::rb_LEDOff, false>("Img_LEDOn", "lbl_LEDOn", "light", chooseLit<true>),
    side<&ParamModel::rb_LEDOff, true>("Img_LEDOff", "lbl_LEDOff", "light", chooseLit<false>),
    side<&ParamModel::rb_LCPIOn, true>("Img_LCPIOn", "lbl_LCPIOn", "leftDpi", chooseDpiLight<DpiLight::L, true>,
                                       LedGroup::LeftDpiPair),
    side<&ParamModel::rb_LCPIOn, false>("Img_LCPIOff", "lbl_LCPIOff", "leftDpi", chooseDpiLight<DpiLight::L, false>,
                                        LedGroup::LeftDpiPair),
    side<&ParamModel::rb_B4CPIOn, true>("Img_B4CPIOn", "lbl_B4CPIOn", "middleDpi", chooseDpiLight<DpiLight::M, true>),
    side<&ParamModel::rb_B4CPIOn, false>("Img_B4CPIOff", "lbl_B4CPIOff", "middleDpi",
                                         chooseDpiLight<DpiLight::M, false>),
    side<&ParamModel::rb_MCULED3Control, true>("Img_MCULED3Control", "lbl_MCULED3Control", "brightness",
                                               chooseBrightness<true>, LedGroup::BrightnessPair),
    side<&ParamModel::rb_MCULED3Control, false>("Img_MCULED6Control", "lbl_MCULED6Control", "brightness",
                                                chooseBrightness<false>, LedGroup::BrightnessPair),
    LedChoiceRows{"Img_MCULEDMode#", "lbl_MCULEDMode#", "streamerMode", LedGroup::StreamerMode, false,
                  [](EditableSettings& state, int mode) { setLedMode(state, mode); },
                  [](const ParamModel& model, int mode, bool) { return model.cb_MCULEDCurrentMode == mode - 1; }},
    LedChoiceRows{"Img_RBLEDMode#", "lbl_RBLEDMode#", "twoColourMode", LedGroup::TwoColourMode, false,
                  [](EditableSettings& state, int mode) { setLedMode(state, mode); },
                  [](const ParamModel& model, int mode, bool) { return model.cb_RBLEDCurrentMode == mode - 1; }},
    LedChoiceRows{"Img_MCULEDNum_#", "", "count", LedGroup::StreamerBars, true,
                  [](EditableSettings& state, int cell) { clickLedCountCell(state, cell); },
                  [](const ParamModel& model, int cell, bool DPILED_Status) {
                    // Whether a count cell is lit depends on the model's current count cell and on
                    // the flag that the page passes from the org settings.
                    return barCellLit(cell, ledCountCell(model), DPILED_Status);
                  }},
    LedChoiceRows{"Img_MCULEDStep_#", "", "speed", LedGroup::StreamerBars, true,
                  [](EditableSettings& state, int cell) { clickLedSpeedCell(state, cell); },
                  [](const ParamModel& model, int cell, bool DPILED_Status) {
                    // The speed bar works like the count bar, using the model's current speed
                    // cell.
                    return barCellLit(cell, ledSpeedCell(model), DPILED_Status);
                  }},
};

// Headings go with what they head: the L+DPI and brightness headings with
// their pairs, the speed heading and its ends with the slider.
constexpr std::array kShown{
    LedShownRow{"lbl_LED_Status", LedGroup::Always},
    LedShownRow{"lbl_LLED_Status", LedGroup::LeftDpiPair},
    LedShownRow{"lbl_MCPI_Status", LedGroup::Always},
    LedShownRow{"lbl_Led_Light", LedGroup::BrightnessPair},
    LedShownRow{"lbl_Led_Mode", LedGroup::ModeHeading},
    LedShownRow{"lbl_MCULEDNum_#", LedGroup::StreamerBars, true},
    LedShownRow{"slider_Breath_Speed", LedGroup::StreamerBars},
    LedShownRow{"lbl_LED_Effect_Setting", LedGroup::StreamerBars},
    LedShownRow{"lbl_LED_Effect_Slow", LedGroup::StreamerBars},
    LedShownRow{"lbl_LED_Effect_Fast", LedGroup::StreamerBars},
    LedShownRow{"lbl_MCULEDStep_#", LedGroup::StreamerBars},
};

}  // namespace

// The LED kind's controls are worked out once per call and serve every group except the mode
// heading and the streamer modes.
bool ledGroupShown(LedGroup group, const ParamModel& model, int index) {
  const LedKindControls kind = ledKindControls(model);
  switch (group) {
    case LedGroup::Always: return true;
    case LedGroup::LeftDpiPair: return kind.leftDpiPair;
    case LedGroup::BrightnessPair: return kind.brightnessPair;
    case LedGroup::ModeHeading: return ledModesShown(model);
    // Only this group uses `index`: the mode number of the picture.
    case LedGroup::StreamerMode: return streamerModeShown(model, index);
    case LedGroup::TwoColourMode: return kind.twoColourModes;
    case LedGroup::StreamerBars: return kind.streamerBars;
  }
  // Reached only for a value that is none of the enumerators.
  return false;
}

// The table has static storage, so the references and pointers the page keeps into it stay valid.
std::span<const LedChoiceRows> ledChoiceRows() { return kChoices; }

const char* ledChoicePicture(const LedChoiceRows& choice, bool lit) {
  // Bar cells use the bar pictures, and every other choice uses the radio pictures.
  if (choice.barCell) return lit ? "Bar1_E" : "Bar1_D";
  return lit ? "RdS_E" : "RdS_D";
}

std::span<const LedShownRow> ledShownRows() { return kShown; }

}  // namespace orva::gui
