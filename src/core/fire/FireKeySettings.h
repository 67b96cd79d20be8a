#pragma once
// The fire key's settings on the advanced page: the shot count
// (Edt_Repeat1), the pause between shots (Edt_DelayTime1) and continuous
// fire. They are the FireKey section's repetition count and pause byte.

#include "core/macros/editor/FieldRules.h"
#include "core/params/ParamModel.h"

namespace orva::fire {

// Edt_Repeat1: empty shows 2, 0 becomes 1, above 255 becomes 255.
inline constexpr NumberFieldRule kFireKeyShotsRule{1, 255, 2, false};
// Edt_DelayTime1: empty becomes 0, above 255 becomes 255 (units of 8 ms).
inline constexpr NumberFieldRule kFireKeyPauseRule{0, 255, 0, false};
// What Edt_Repeat1 shows while continuous fire is on (it is then disabled).
inline constexpr int kContinuousShotsShown = 3;
// The shot count continuous fire returns to when it is switched off.
inline constexpr int kShotsAfterContinuous = 3;

// The number of shots the model holds (1..255); kContinuousShotsShown with
// continuous fire.
int fireKeyShots(const ParamModel& model);
// Edt_Repeat1 typed: the count box follows (shots − 1).
void setFireKeyShots(ParamModel& model, int shots);
// lbl_FireContinueClick: continuous fire on or off.
void lbl_FireContinueClick(ParamModel& model);

}  // namespace orva::fire
