#include "gui/device/jobs/MouseCheck.h"

#include <string>

#include "gui/device/DeviceView.h"
#include "gui/document/Document.h"

namespace orva::gui {
namespace {

// True when the mouse was accepted and the end of its read was handled.
bool finishAccepted(JobHost& host, const CheckedRead& check, const ParameterState& state,
                    const char* afterFailedRead) {
  DeviceView& view = host.view();
  view.deviceChecked(*check.devInfo);
  switch (check.devInfo->outcome) {
    case DevInfoOutcome::Stopped:
      return false;
    case DevInfoOutcome::IdentityMismatch:
      host.DevTimer().stop();
      view.showMessage("Str107", {}, [&host] {
        host.DevTimerFirst().stop();
        host.DevTimer().start();
      });
      return false;
    case DevInfoOutcome::NotUsable:
      host.DevTimer().stop();
      view.showMessage("Str020", {}, [&host] { host.DevTimer().start(); });
      return false;
    case DevInfoOutcome::Accepted:
      break;
  }
  if (!check.read || !check.read->ok) {
    // The mouse took the identity check but not the read: what the window
    // shows stays as it was, and the user is told.
    host.endCycle(false);
    const std::string why = check.read ? describeTransfer(check.read->transfer) : "the mouse did not answer";
    view.showMessage("Str109", QString::fromStdString("The settings could not be read (" + why + ")." +
                                                      afterFailedRead +
                                                      " The window shows them as they were before."));
    return true;
  }
  host.document().takeRead(state);
  view.readFinished();
  host.endCycle(true);
  if (!check.read->repaired.empty()) view.sectionsRepaired(check.read->repaired);
  return true;
}

}  // namespace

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

void finishCheck(JobHost& host, const CheckedRead& check, const ParameterState& state, const char* afterFailedRead) {
  if (check.devInfo && finishAccepted(host, check, state, afterFailedRead)) return;
  if (check.covered) host.restoreCover();
  // After a refused mouse the poll resumes when the user closes the message.
  const bool waitsForMessage = check.devInfo && (check.devInfo->outcome == DevInfoOutcome::IdentityMismatch ||
                                                 check.devInfo->outcome == DevInfoOutcome::NotUsable);
  if (!waitsForMessage) host.restartPoll();
}

}  // namespace orva::gui
