#pragma once
// The DPI levels as the pages edit them: how many are in use, which one is
// active, the value of each, and where a released slider snaps to. Every
// rule works on the model, so the skinned page and the engineering page are
// two views of the same values.

#include <cstdint>
#include <string>

#include "core/params/ParamModel.h"
#include "core/params/ParamSections.h"
#include "core/skin/SliderRuler.h"

namespace orva {

inline constexpr int kMinDpiCount = 2;  // levels 1 and 2 are always in use
inline constexpr int kMaxDpiCount = kDpiLevels;

// The DPI sliders have DPI_Count positions (0..DPI_Count − 1) over cells of
// 225 div DPI_Count pixels that start a quarter cell left of the slider.
SliderRuler dpiSliderRuler(int DPI_Count);

// The language key of the text of DPI list index `index` ("Str300" is 500).
std::string dpiValueKey(int index);

// The number of levels in use, 2..7 (2 while the count box has no selection).
int dpiCount(const ParamModel& model);

// cb_CPIStepChange: `count` levels in use (2..7; other numbers change
// nothing), and the highest of them becomes the active one.
void cb_CPIStepChange(ParamModel& model, int count);

// DPILevel_OnClick, the count changed by a click on level caption `level`
// (1..7): the level just above the highest in use is taken into use, the
// highest (from level 3) is taken out of use; any click then makes the
// highest level in use the active one.
void DPILevel_OnClick(ParamModel& model, int level);

// CurrentDPI_OnClick: level `level` (1..7) becomes the active one when it is
// in use; false and nothing changed otherwise.
bool CurrentDPI_OnClick(ParamModel& model, int level);

// Whether level `level` (1..7) is in use.
bool dpiLevelInUse(const ParamModel& model, int level);

// Gives the code of every aim key of either profile the DPI index `value`;
// returns how many there are. With none the caller says "Please select an
// AIM Key in Profile!".
int setAimKeys(ProfileCodes& ProfileCodes1, ProfileCodes& ProfileCodes2, std::uint8_t value);

}  // namespace orva
