/*
 * Maps the fire key's shot count and continuous flag between the model's count box, which holds
 * shots − 1, and the numbers shown.
 */
#include "core/fire/FireKeySettings.h"

namespace orva::fire {

int fireKeyShots(const ParamModel& model) {
  if (model.cb_IsFireContinue || !model.cb_FireCount) return kContinuousShotsShown;
  return *model.cb_FireCount + 1;
}

void setFireKeyShots(ParamModel& model, int shots) {
  // A count outside the rule's range leaves the model unchanged.
  if (shots >= kFireKeyShotsRule.minimum && shots <= kFireKeyShotsRule.maximum) model.cb_FireCount = shots - 1;
}

void lbl_FireContinueClick(ParamModel& model) {
  model.cb_IsFireContinue = !model.cb_IsFireContinue;
  model.cb_FireCount = model.cb_IsFireContinue ? ComboIndex{} : ComboIndex{kShotsAfterContinuous - 1};
}

}  // namespace orva::fire
