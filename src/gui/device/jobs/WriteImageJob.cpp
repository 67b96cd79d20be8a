/*
 * Writes a whole image to the mouse: a numbered default or a profile file, depending on which
 * factory made the job. start copies the document's parameters, and run writes on the device
 * thread with the backups at hand. finish merges the copy back only when the write got past its
 * checks, then ends the cycle and shows what came of it.
 */
#include "gui/device/jobs/WriteImageJob.h"

#include "gui/device/DeviceView.h"
#include "gui/document/Document.h"
#include "gui/texts/MouseTexts.h"
#include "gui/texts/WindowTexts.h"

namespace orva::gui {
namespace {

// A whole-image write that was refused before it began leaves the document
// as it was.
bool changedByWrite(const WriteResult& write) {
  // Every outcome not listed here, failures included, goes to takeWritten with its outcome.
  switch (write.outcome) {
    case WriteOutcome::FileUnreadable:
    case WriteOutcome::ForeignImage:
    case WriteOutcome::BackupFailed:
      return false;
    default:
      return true;
  }
}

}  // namespace

std::shared_ptr<WriteImageJob> WriteImageJob::defaults(int number, std::string defaultFile) {
  std::shared_ptr<WriteImageJob> job(new WriteImageJob);
  job->number_ = number;
  job->defaultFile_ = std::move(defaultFile);
  return job;
}

std::shared_ptr<WriteImageJob> WriteImageJob::profile(std::filesystem::path file) {
  std::shared_ptr<WriteImageJob> job(new WriteImageJob);
  job->profile_ = true;
  job->file_ = std::move(file);
  return job;
}

void WriteImageJob::start(const Document& document) { state_ = document.params(); }

void WriteImageJob::run(JobContext& context) {
  context.cover();
  const ImageBackups& backups = context.backups();
  // Either call fills fileError_, which showOutcome uses in the file messages.
  result_ = profile_ ? LoadProfile(state_, context.device(), file_, context.identities(), fileError_, &backups)
                     : TLDefaultParameter(state_, context.device(), number_, defaultFile_, fileError_, &backups);
}

void WriteImageJob::finish(JobHost& host) {
  // The merge comes before endCycle, so the window uncovers on the settings the write left.
  if (changedByWrite(result_)) host.document().takeWritten(state_, result_.outcome);
  host.endCycle(true);
  showOutcome(host);
}

void WriteImageJob::showOutcome(JobHost& host) const {
  DeviceView& view = host.view();
  const int language = view.language();
  const QString fileError = QString::fromStdString(fileError_);
  switch (result_.outcome) {
    case WriteOutcome::Verified:
      // A verified write whose result is not marked closed is still told as a failure.
      if (!result_.closed) view.showMessage("Str109", writeFailureText(result_, language));
      return;
    case WriteOutcome::FileUnreadable:
      // A profile of the wrong size or kind: "BIN file type error".
      if (profile_) {
        view.showMessage("Str102", windowText(WindowText::ProfileUnusable, language).arg(fileError));
      } else {
        view.showMessage("Str109", windowText(WindowText::DefaultsUnusable, language).arg(fileError));
      }
      return;
    case WriteOutcome::ForeignImage:
      // %1 is the file, and %2 and %3 are the first two entries of foreignIdentity.
      view.showMessage("Str107", windowText(WindowText::ProfileForeign, language)
                                     .arg(QString::fromStdString(file_.string()))
                                     .arg(result_.foreignIdentity[0])
                                     .arg(result_.foreignIdentity[1]));
      return;
    default:
      // Every failure says why, as orvactl says it, in the window's language.
      view.showMessage("Str109", writeFailureText(result_, language));
      return;
  }
}

}  // namespace orva::gui
