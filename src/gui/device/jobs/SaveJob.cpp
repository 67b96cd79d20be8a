#include "gui/device/jobs/SaveJob.h"

#include "gui/device/DeviceView.h"
#include "gui/document/Document.h"

namespace orva::gui {

void SaveJob::start(const Document& document) { state_ = document.params(); }

void SaveJob::run(JobContext& context) {
  context.cover();
  result_ = SaveProfile(state_, context.device(), context.identities(), chosen_);
}

void SaveJob::finish(JobHost& host) {
  finishCheck(host, {result_.devInfo, result_.read, /*covered=*/true}, state_, " No file was written.");
  if (result_.outcome == SaveOutcome::FileError) {
    host.view().showMessage("Str109", QString::fromStdString(result_.error));
  } else if (result_.outcome == SaveOutcome::NotRead && result_.devInfo.outcome == DevInfoOutcome::Stopped) {
    // A refused mouse has said why already; a failed read says it above.
    host.view().showMessage("Str109", "The mouse's settings could not be read, so no file was written.");
  }
}

}  // namespace orva::gui
