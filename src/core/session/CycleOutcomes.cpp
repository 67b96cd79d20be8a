/*
 * Turns the results of Apply, of the fire-macro Confirm and of whole-image writes into one
 * explanatory sentence each, empty when there is nothing to explain. Each function first handles
 * the outcomes whose wording needs no step. It then words the rest by brokeAt, the step at which
 * things stopped, and by whether part of the data had already gone out.
 */
#include "core/session/CycleOutcomes.h"

namespace orva {
namespace {

// "1 byte(s) still differ after 3 repair passes, the first at address 1500"
std::string stillDiffer(const std::vector<int>& diff, int passes) {
  // Reads diff.front(), so it may only be given a non-empty diff, as the NotTaken and Fail
  // outcomes carry.
  return std::to_string(diff.size()) + " byte(s) still differ after " + std::to_string(passes) +
         " repair passes, the first at address " + std::to_string(diff.front());
}

// The range the Apply parameter write covers; when a later step fails, these bytes are reported as
// applied.
const std::string kParameterBytes = "bytes 0.." + std::to_string(kParameterWriteLength - 1);

}  // namespace

// NotTaken and DeviceFailed fall through the first switch. NotTaken is then worded by the step
// whose read-back stayed different, and a broken transfer by the step where it broke.
std::string applyFailureReason(const ApplyResult& result) {
  switch (result.outcome) {
    case ApplyOutcome::Written:
      return {};
    case ApplyOutcome::NotTaken:
      break;
    case ApplyOutcome::NotReady:
      return "the mouse is not ready; nothing was written";
    case ApplyOutcome::NoAccess:
      return "the mouse gives no access to its parameters; nothing was written";
    case ApplyOutcome::DeviceFailed:
      break;
  }
  if (result.outcome == ApplyOutcome::NotTaken) {
    const std::string differ = stillDiffer(result.VerifyDiff, result.repairPasses);
    switch (result.brokeAt) {
      // For a break at FireDirectory or MacroSlots, the parameter bytes had already gone through,
      // so the text names which part went in.
      case ApplyStep::FireDirectory:
        return "the mouse did not take the fire macros: " + differ + "; " + kParameterBytes +
               " were applied, the fire macros were not";
      case ApplyStep::MacroSlots:
        return "the mouse did not take the macro slots: " + differ + "; " + kParameterBytes +
               " were applied, the macros the buttons name were not";
      case ApplyStep::Parameters:
      case ApplyStep::Verifying:
        break;
    }
    return "the mouse did not take what was applied: " + differ + "; the settings are not all applied";
  }
  switch (result.brokeAt) {
    case ApplyStep::Parameters:
      // partly tells a break before any byte was written from one after some bytes had gone out.
      return result.failure + (result.partly ? " while the settings were written; they are only partly applied"
                                             : "; the settings were not applied");
    case ApplyStep::Verifying:
      return result.failure + " while the settings were read back; they were written but not verified";
    case ApplyStep::FireDirectory:
      return result.failure + " while the fire macros were written; " + kParameterBytes +
             " were applied, the fire macros were not";
    case ApplyStep::MacroSlots:
      return result.failure + " while the macro slots were written; " + kParameterBytes +
             " were applied, the macros the buttons name were not";
  }
  // Reached only when brokeAt holds a value that no case names.
  return {};
}

std::string fireWriteFailureReason(const FireWriteResult& result) {
  switch (result.outcome) {
    case FireWriteOutcome::Written:
      return {};
    case FireWriteOutcome::NotReady:
      return "the mouse is not ready; the fire macros were not written";
    case FireWriteOutcome::NotUsable:
      return "the mouse gives no access to its parameters or has an unknown chip; the fire macros were not written";
    case FireWriteOutcome::NotTaken:
      return "the mouse did not take the fire macros: " + stillDiffer(result.VerifyDiff, result.repairPasses) +
             "; the fire macros were only partly written";
    case FireWriteOutcome::DeviceFailed:
      break;
  }
  // begun separates an unanswered Begin or Status, where nothing was sent, from a break during the
  // area writes.
  return result.failure + (result.begun ? "; the fire macros were only partly written" : "; the fire macros were not written");
}

// Verified still needs a sentence when the closing reload and end were refused (closed is false).
// FileUnreadable and ForeignImage stay empty because the caller reports the file problem, and
// Aborted is worded by brokeAt.
std::string writeFailureReason(const WriteResult& result) {
  switch (result.outcome) {
    case WriteOutcome::Fail:
      return "Fail: " + stillDiffer(result.VerifyDiff, result.repairPasses);
    case WriteOutcome::Aborted:
      break;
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
  switch (result.brokeAt) {
    case WriteStep::Writing:
      return result.failure + (result.partly ? " while the image was written; the mouse holds a partly written image"
                                             : "; nothing was written, the mouse holds what it held");
    case WriteStep::Verifying:
      return result.failure + " while the image was read back; the whole image was written but not verified";
    // Repairing reports the differences last measured, so up to that many bytes may still differ.
    case WriteStep::Repairing:
      return result.failure + " while the bytes that read back different were rewritten; the mouse holds the image "
             "except for up to " + std::to_string(result.VerifyDiff.size()) + " byte(s), the first at address " +
             std::to_string(result.VerifyDiff.front());
  }
  return {};
}

}  // namespace orva
