#include "gui/pages/led/LedControls.h"

#include <array>

#include "core/lighting/LedEffects.h"

namespace orva::gui {
namespace {

// A side of a radio pair: its picture and caption set `field` to `value`.
template <RadioPair ParamModel::*field, bool value>
constexpr LedChoiceRows side(std::string_view image, std::string_view label, LedGroup group = LedGroup::Always) {
  return {image, label, group, false, [](ParamModel& model, int) { model.*field = value; },
          [](const ParamModel& model, int, bool) { return model.*field == value; }};
}

constexpr std::array kChoices{
    side<&ParamModel::rb_LEDOff, false>("Img_LEDOn", "lbl_LEDOn"),
    side<&ParamModel::rb_LEDOff, true>("Img_LEDOff", "lbl_LEDOff"),
    side<&ParamModel::rb_LCPIOn, true>("Img_LCPIOn", "lbl_LCPIOn", LedGroup::LeftDpiPair),
    side<&ParamModel::rb_LCPIOn, false>("Img_LCPIOff", "lbl_LCPIOff", LedGroup::LeftDpiPair),
    side<&ParamModel::rb_B4CPIOn, true>("Img_B4CPIOn", "lbl_B4CPIOn"),
    side<&ParamModel::rb_B4CPIOn, false>("Img_B4CPIOff", "lbl_B4CPIOff"),
    side<&ParamModel::rb_Save, true>("Img_SaveKeyMode", "lbl_SaveKeyMode"),
    side<&ParamModel::rb_Save, false>("Img_NoSaveKeyMode", "lbl_NoSaveKeyMode"),
    side<&ParamModel::rb_MCULED3Control, true>("Img_MCULED3Control", "lbl_MCULED3Control"),
    side<&ParamModel::rb_MCULED3Control, false>("Img_MCULED6Control", "lbl_MCULED6Control"),
    LedChoiceRows{"Img_MCULEDMode#", "lbl_MCULEDMode#", LedGroup::StreamerMode, false, chooseStreamerMode,
                  [](const ParamModel& model, int mode, bool) { return model.cb_MCULEDCurrentMode == mode - 1; }},
    LedChoiceRows{"Img_RBLEDMode#", "lbl_RBLEDMode#", LedGroup::TwoColourMode, false, chooseTwoColourMode,
                  [](const ParamModel& model, int mode, bool) { return model.cb_RBLEDCurrentMode == mode - 1; }},
    LedChoiceRows{"Img_MCULEDNum_#", "", LedGroup::StreamerBars, true, MCULEDNum_OnClick,
                  [](const ParamModel& model, int cell, bool DPILED_Status) {
                    return barCellLit(cell, ledCountCell(model), DPILED_Status);
                  }},
    LedChoiceRows{"Img_MCULEDStep_#", "", LedGroup::StreamerBars, true, MCULEDStep_OnClick,
                  [](const ParamModel& model, int cell, bool DPILED_Status) {
                    return barCellLit(cell, ledSpeedCell(model), DPILED_Status);
                  }},
};

// Headings go with what they head: the L+DPI heading with its pair, the
// speed heading and its ends with the slider.
constexpr std::array kShown{
    LedShownRow{"lbl_LED_Status", LedGroup::Always},
    LedShownRow{"lbl_LLED_Status", LedGroup::LeftDpiPair},
    LedShownRow{"lbl_MCPI_Status", LedGroup::Always},
    LedShownRow{"lbl_Led_Light", LedGroup::Always},
    LedShownRow{"lbl_Led_Mode", LedGroup::ModeHeading},
    LedShownRow{"lbl_MCULEDNum_#", LedGroup::StreamerBars, true},
    LedShownRow{"slider_Breath_Speed", LedGroup::StreamerBars},
    LedShownRow{"lbl_LED_Effect_Setting", LedGroup::StreamerBars},
    LedShownRow{"lbl_LED_Effect_Slow", LedGroup::StreamerBars},
    LedShownRow{"lbl_LED_Effect_Fast", LedGroup::StreamerBars},
    LedShownRow{"lbl_MCULEDStep_#", LedGroup::StreamerBars},
};

}  // namespace

bool ledGroupShown(LedGroup group, const ParamModel& model, int index) {
  const LedKindControls kind = ledKindControls(model);
  switch (group) {
    case LedGroup::Always: return true;
    case LedGroup::LeftDpiPair: return kind.leftDpiPair;
    case LedGroup::ModeHeading: return ledModesShown(model);
    case LedGroup::StreamerMode: return streamerModeShown(model, index);
    case LedGroup::TwoColourMode: return kind.twoColourModes;
    case LedGroup::StreamerBars: return kind.streamerBars;
  }
  return false;
}

std::span<const LedChoiceRows> ledChoiceRows() { return kChoices; }

const char* ledChoicePicture(const LedChoiceRows& choice, bool lit) {
  if (choice.barCell) return lit ? "Bar1_E" : "Bar1_D";
  return lit ? "RdS_E" : "RdS_D";
}

std::span<const LedShownRow> ledShownRows() { return kShown; }

}  // namespace orva::gui
