/*
 * Saves the profile on the device thread from a copy of the document's parameters. On the UI
 * thread it hands the check and read to finishCheck, then adds the messages only Save has.
 */
#include "gui/device/jobs/SaveJob.h"

#include "gui/device/DeviceView.h"
#include "gui/document/Document.h"
#include "gui/texts/WindowTexts.h"

namespace orva::gui {

void SaveJob::start(const Document& document) { state_ = document.params(); }

void SaveJob::run(JobContext& context) {
  context.cover();
  result_ = SaveProfile(state_, context.device(), context.identities(), chosen_);
}

void SaveJob::finish(JobHost& host) {
  // run always covered the window, so covered is true here; a read that broke off is told with the
  // no-file wording.
  finishCheck(host, {result_.devInfo, result_.read, /*covered=*/true}, state_, WindowText::ReadFailedNoFile);
  const int language = host.view().language();
  if (result_.outcome == SaveOutcome::FileError) {
    host.view().showMessage("Str109",
                            windowText(WindowText::SaveFileFailed, language).arg(QString::fromStdString(result_.error)));
  } else if (result_.outcome == SaveOutcome::NotRead && result_.devInfo.outcome == DevInfoOutcome::Stopped) {
    // A refused mouse has said why already; a failed read says it above.
    host.view().showMessage("Str109", windowText(WindowText::SaveNotRead, language));
  }
}

}  // namespace orva::gui
