#include "core/session/FireCycles.h"

#include "core/device/Discovery.h"
#include "core/fire/FireConfirm.h"

namespace orva {

FireWriteResult writeFireAreas(ParameterState& state, HidDevice& device) {
  const fire::FireConfirmData data =
      fire::makeFireConfirmData(state.fireMacroBlocks, state.fireMacroDirectory, state.model);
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
      const BlockTransfer transfer = device.WriteBlock(static_cast<std::uint16_t>(write.address),
                                                       static_cast<std::uint16_t>(write.bytes.size()), write.bytes);
      if (!transfer.complete()) {
        result.outcome = FireWriteOutcome::DeviceFailed;
        result.failure = describeTransfer(transfer);
        break;
      }
    }
  }
  device.SendCommand(Command::SystemReload);
  device.SendCommand(Command::End);
  return result;
}

std::string fireWriteFailureReason(const FireWriteResult& result) {
  switch (result.outcome) {
    case FireWriteOutcome::Written:
      return {};
    case FireWriteOutcome::NotReady:
      return "the mouse is not ready; the fire macros were not written";
    case FireWriteOutcome::NotUsable:
      return "the mouse gives no access to its parameters or has an unknown chip; the fire macros were not written";
    case FireWriteOutcome::DeviceFailed:
      break;
  }
  return result.failure + (result.begun ? "; the fire macros were only partly written" : "; the fire macros were not written");
}

}  // namespace orva
