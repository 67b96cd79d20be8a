#include "gui/device/jobs/MouseCheck.h"

#include "gui/device/DeviceView.h"
#include "gui/document/Document.h"
#include "gui/texts/MouseTexts.h"

namespace orva::gui {
namespace {

// True when the mouse was accepted and the end of its read was handled.
bool finishAccepted(JobHost& host, const CheckedRead& check, const ParameterState& state,
                    WindowText failedRead) {
  DeviceView& view = host.view();
  view.deviceChecked(*check.devInfo);
  switch (check.devInfo->outcome) {
    case DevInfoOutcome::Stopped:
      return false;
    case DevInfoOutcome::IdentityMismatch:
      tellRefusedMouse(host, "Str107");
      return false;
    case DevInfoOutcome::NotUsable:
      tellRefusedMouse(host, "Str020");
      return false;
    case DevInfoOutcome::Accepted:
      break;
  }
  if (!check.read || !check.read->ok) {
    // The mouse took the identity check but not the read: what the window
    // shows stays as it was, and the user is told.
    host.endCycle(false);
    const BlockTransfer transfer = check.read ? check.read->transfer : BlockTransfer{};
    view.showMessage("Str109", windowText(failedRead, view.language()).arg(transferText(transfer, view.language())));
    return true;
  }
  host.document().takeRead(state);
  view.readFinished();
  host.endCycle(true);
  if (!check.read->repaired.empty()) view.sectionsRepaired(check.read->repaired);
  return true;
}

}  // namespace

void tellRefusedMouse(JobHost& host, const char* key) {
  PollHoldPtr hold = host.holdPoll();
  host.view().showMessage(key, {}, [hold]() mutable { hold.reset(); });
}

CheckedRead readIfAccepted(JobContext& context, ParameterState& state, std::optional<DevInfo> devInfo) {
  CheckedRead check;
  check.devInfo = std::move(devInfo);
  if (check.devInfo && check.devInfo->outcome == DevInfoOutcome::Accepted) {
    context.cover();
    check.read = readCycle(state, context.device(), /*full=*/false);
  }
  check.covered = context.covered();
  return check;
}

void finishCheck(JobHost& host, const CheckedRead& check, const ParameterState& state, WindowText failedRead) {
  if (check.devInfo && finishAccepted(host, check, state, failedRead)) return;
  if (check.covered) host.restoreCover();
}

}  // namespace orva::gui
