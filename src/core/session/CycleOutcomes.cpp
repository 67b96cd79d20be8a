#include "core/session/CycleOutcomes.h"

namespace orva {

std::string applyFailureReason(const ApplyResult& result) {
  switch (result.outcome) {
    case ApplyOutcome::Written:
      return {};
    case ApplyOutcome::NotReady:
      return "the mouse is not ready; nothing was written";
    case ApplyOutcome::NoAccess:
      return "the mouse gives no access to its parameters; nothing was written";
    case ApplyOutcome::DeviceFailed:
      if (result.parametersWritten) {
        return result.failure + "; bytes 0.." + std::to_string(kParameterWriteLength - 1) +
               " were applied, the macros the buttons name were not";
      }
      return result.failure + "; the settings were not applied";
  }
  return {};
}

std::string writeFailureReason(const WriteResult& result) {
  switch (result.outcome) {
    case WriteOutcome::Fail:
      return "Fail: " + std::to_string(result.VerifyDiff.size()) + " byte(s) still differ after " +
             std::to_string(result.repairPasses) + " repair passes, the first at address " +
             std::to_string(result.VerifyDiff.front());
    case WriteOutcome::Aborted:
      return result.failure + "; the mouse holds a partly written image";
    case WriteOutcome::BackupFailed:
      return result.failure + "; nothing was written";
    case WriteOutcome::NotReady:
      return "the mouse is not ready; nothing was written";
    case WriteOutcome::NotUsable:
      return "the mouse gives no access to its parameters or has an unknown chip; nothing was written";
    case WriteOutcome::DeviceFailed:
      return "the mouse did not answer; nothing was written";
    case WriteOutcome::Verified:
      if (!result.closed) {
        return "the image was written and verified, but the mouse refused the closing reload and end, so it may "
               "not have taken it in yet";
      }
      return {};
    case WriteOutcome::FileUnreadable:
    case WriteOutcome::ForeignImage:
      return {};
  }
  return {};
}

}  // namespace orva
