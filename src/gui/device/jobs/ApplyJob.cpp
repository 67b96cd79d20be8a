#include "gui/device/jobs/ApplyJob.h"

#include <QTimer>

#include "gui/device/DeviceView.h"
#include "gui/document/Document.h"
#include "gui/texts/MouseTexts.h"

namespace orva::gui {
namespace {

// Confirm closes the window this long after its apply, as after a click.
constexpr int kConfirmCloseDelayMs = 110;

}  // namespace

void ApplyJob::start(const Document& document) { state_ = document.params(); }

void ApplyJob::run(JobContext& context) {
  context.cover();
  result_ = DownloadParameter(state_, context.device());
}

void ApplyJob::finish(JobHost& host) {
  host.document().takeApplied(state_, result_.outcome);
  host.endCycle(true);
  const bool written = result_.outcome == ApplyOutcome::Written;
  DeviceView& view = host.view();
  // A write that did not happen must not look like one that did.
  if (!written) view.showMessage("Str109", applyFailureText(result_, view.language()));
  if (written && thenClose_) QTimer::singleShot(kConfirmCloseDelayMs, host.owner(), [&view] { view.closeWindow(); });
}

}  // namespace orva::gui
