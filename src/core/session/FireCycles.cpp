/*
 * Builds the fire areas from the working copy and first writes them back into the sections and the
 * directory, so that a later Apply sends the same bytes. It then writes each area with
 * verification inside one Begin...End sequence. It stops at the first area whose transfer breaks
 * or whose bytes stay different.
 */
#include "core/session/FireCycles.h"

#include "core/device/Discovery.h"
#include "core/device/VerifiedWrite.h"
#include "core/fire/FireAreas.h"

namespace orva {

FireWriteResult writeFireAreas(ParameterState& state, HidDevice& device) {
  const fire::FireAreas data = fire::makeFireAreas(state.fireMacroBlocks, state.fireMacroDirectory, state.model);
  data.copyTo(state.sections);
  state.fireMacroDirectory = data.directory;

  FireWriteResult result;
  if (!device.SendCommand(Command::Begin) || !device.SendCommand(Command::Status)) {
    result.failure = "the mouse did not answer";
    return result;
  }
  const FeatureReport status = device.response();
  result.outcome = FireWriteOutcome::NotReady;
  if (status[1] != kStatusReady) return result;
  result.outcome = FireWriteOutcome::NotUsable;
  if ((status[2] & kStatusParamAccess) && chipModelFromCode(status[3]) != 0) {
    state.mouseImage.reset();  // from here on the mouse may hold what no one read
    result.outcome = FireWriteOutcome::Written;
    result.begun = true;
    for (const fire::FireAreaWrite& write : data.writes()) {
      const Verification verified = writeVerified(device, static_cast<std::uint16_t>(write.address), write.bytes);
      // When an area stays different, repairPasses becomes that area's own count, so the message
      // reports the passes spent on it.
      result.repairPasses = verified.diff.empty() ? result.repairPasses + verified.passes : verified.passes;
      if (verified.broken) {
        result.outcome = FireWriteOutcome::DeviceFailed;
        result.failure = describeTransfer(*verified.broken);
        result.broken = *verified.broken;
        break;
      }
      if (!verified.diff.empty()) {
        result.outcome = FireWriteOutcome::NotTaken;
        result.VerifyDiff = verified.diff;
        break;
      }
    }
    // fireMacrosEdited is cleared only when every area verified.
    if (result.outcome == FireWriteOutcome::Written) state.fireMacrosEdited = false;
  }
  // NotReady and an unanswered status return before this point, so they send no closing commands;
  // NotUsable and every write outcome do.
  device.SendCommand(Command::SystemReload);
  device.SendCommand(Command::End);
  return result;
}

}  // namespace orva
