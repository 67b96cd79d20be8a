#include "gui/device/jobs/FireDirectoryJob.h"

#include "gui/device/DeviceView.h"
#include "gui/device/jobs/MouseCheck.h"
#include "gui/document/Document.h"

namespace orva::gui {

void FireDirectoryJob::start(const Document& document) { state_ = document.params(); }

void FireDirectoryJob::run(JobContext& context) {
  context.cover();
  outcome_ = RefreshFireDirectory(state_, context.device(), context.identities());
}

void FireDirectoryJob::finish(JobHost& host) {
  host.endCycle(true);
  DeviceView& view = host.view();
  switch (outcome_) {
    case FireDirectoryOutcome::Read:
      host.document().takeFireDirectory(state_);
      return;
    case FireDirectoryOutcome::IdentityMismatch:
      tellRefusedMouse(host, "Str107");
      return;
    case FireDirectoryOutcome::NotUsable:
      tellRefusedMouse(host, "Str020");
      return;
    case FireDirectoryOutcome::Stopped:
    case FireDirectoryOutcome::ReadFailed:
      view.showMessage("Str109", "The fire macros could not be read from the mouse; the page shows them as they "
                                 "were before.");
      return;
  }
}

}  // namespace orva::gui
