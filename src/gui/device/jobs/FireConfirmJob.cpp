#include "gui/device/jobs/FireConfirmJob.h"

#include "gui/device/DeviceView.h"
#include "gui/document/Document.h"
#include "gui/texts/MouseTexts.h"

namespace orva::gui {

void FireConfirmJob::start(const Document& document) { state_ = document.params(); }

void FireConfirmJob::run(JobContext& context) {
  context.cover();
  result_ = writeFireAreas(state_, context.device());
}

void FireConfirmJob::finish(JobHost& host) {
  host.endCycle(true);
  host.document().takeFireWritten(state_, result_.outcome == FireWriteOutcome::Written, result_.begun);
  // Not written is never silent: the fire macros stay in the window only. A
  // mouse that was not ready got nothing, and Apply writes it all later: the
  // hint line says so. An unusable mouse, a write that broke off and one the
  // mouse did not take are failures to be told.
  switch (result_.outcome) {
    case FireWriteOutcome::Written:
      break;
    case FireWriteOutcome::NotReady:
      host.view().fireMacrosNotWritten();
      break;
    case FireWriteOutcome::NotUsable:
    case FireWriteOutcome::NotTaken:
    case FireWriteOutcome::DeviceFailed:
      host.view().showMessage("Str109", fireWriteFailureText(result_, host.view().language()));
      break;
  }
}

}  // namespace orva::gui
