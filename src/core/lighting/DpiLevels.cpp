/*
 * Edits the DPI levels held in the ParamModel. The count is stored as an offset from kMinDpiCount
 * in cb_CPIStep, and the active level as a 0-based index in cb_CurrentCPI. Count changes all go
 * through cb_CPIStepChange, which also moves the active level. It also derives slider rulers and
 * list keys, and rewrites aim-key codes with a DPI index.
 */
#include "core/lighting/DpiLevels.h"

#include "core/keys/KeyCode.h"
#include "core/keys/ProfileKeys.h"

namespace orva {

SliderRuler dpiSliderRuler(int DPI_Count) {
  // The settings block keeps DPI_Count within 1..12; never divide by zero.
  const int positions = DPI_Count < 1 ? 1 : DPI_Count;
  // With 7 levels the step is 225 / 7 = 32, giving the ruler {6, -8, 32}.
  const int step = 225 / positions;
  return {positions - 1, -(step / 4), step};
}

std::string dpiValueKey(int index) {
  const int n = index < 0 ? 0 : (index >= kDpiValueItems ? kDpiValueItems - 1 : index);
  // The index is clamped and padded to two digits: 5 gives "Str305", 12 gives "Str312".
  return "Str3" + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

int dpiCount(const ParamModel& model) {
  return model.cb_CPIStep ? *model.cb_CPIStep + kMinDpiCount : kMinDpiCount;
}

void cb_CPIStepChange(ParamModel& model, int count) {
  if (count < kMinDpiCount || count > kMaxDpiCount) return;
  model.cb_CPIStep = count - kMinDpiCount;
  model.cb_CurrentCPI = count - 1;
}

void DPILevel_OnClick(ParamModel& model, int level) {
  int count = dpiCount(model);
  // With 4 levels in use, a click on level 5 gives 5 and a click on level 4 gives 3. Any other
  // level keeps 4, but the call below still makes level 4 the active one.
  if (level == count + 1 && level <= kMaxDpiCount) {
    ++count;
  } else if (level == count && level > kMinDpiCount) {
    --count;
  }
  cb_CPIStepChange(model, count);
}

bool dpiLevelInUse(const ParamModel& model, int level) { return level >= 1 && level <= dpiCount(model); }

bool CurrentDPI_OnClick(ParamModel& model, int level) {
  if (!dpiLevelInUse(model, level)) return false;
  model.cb_CurrentCPI = level - 1;
  return true;
}

int setAimKeys(ProfileCodes& ProfileCodes1, ProfileCodes& ProfileCodes2, std::uint8_t value) {
  int found = 0;
  for (int profile = 1; profile <= kProfileCount; ++profile) {
    ProfileCodes& codes = profile == 1 ? ProfileCodes1 : ProfileCodes2;
    for (int button = 0; button < kButtons; ++button) {
      const auto code = CodeTextToBytes(codes[button]);
      // Only the first byte marks an aim key. The rewrite keeps that byte, puts value second and
      // zero third.
      if (!code || (*code)[0] != kTypeAim) continue;
      setKeyCode(codes, button, BytesToCodeText({kTypeAim, value, 0}));
      ++found;
    }
  }
  return found;
}

}  // namespace orva
