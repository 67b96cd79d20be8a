/*
 * Copies the document's parameters at start and reads the fire-macro directory into that copy on
 * the device thread. On the UI thread it either merges the copy into the document and runs the
 * caller's callback, or tells the user why not.
 */
#include "gui/device/jobs/FireDirectoryJob.h"

#include "gui/device/DeviceView.h"
#include "gui/device/jobs/MouseCheck.h"
#include "gui/document/Document.h"
#include "gui/texts/MouseTexts.h"
#include "gui/texts/WindowTexts.h"

namespace orva::gui {

void FireDirectoryJob::start(const Document& document) { state_ = document.params(); }

void FireDirectoryJob::run(JobContext& context) {
  context.cover();
  result_ = RefreshFireDirectory(state_, context.device(), context.identities());
}

void FireDirectoryJob::finish(JobHost& host) {
  host.endCycle(true);
  DeviceView& view = host.view();
  switch (result_.outcome) {
    case FireDirectoryOutcome::Read:
      host.document().takeFireDirectory(state_);
      if (read_) read_();
      return;
    case FireDirectoryOutcome::IdentityMismatch:
      tellRefusedMouse(host, "Str107");
      return;
    case FireDirectoryOutcome::NotUsable:
      tellRefusedMouse(host, "Str020");
      return;
    // A stopped read and a failed one get the same message, with %1 filled by how the transfer
    // broke.
    case FireDirectoryOutcome::Stopped:
    case FireDirectoryOutcome::ReadFailed:
      view.showMessage("Str109", windowText(WindowText::FireDirectoryNotRead, view.language())
                                     .arg(transferText(result_.broken, view.language())));
      return;
  }
}

}  // namespace orva::gui
