/*
 * One presence tick, then a read if the tick's check accepted a mouse; a lost mouse skips the
 * check's follow-up.
 */
#include "gui/device/jobs/PollJob.h"

#include "gui/device/DeviceView.h"
#include "gui/document/Document.h"

namespace orva::gui {

void PollJob::start(const Document& document) { state_ = document.params(); }

void PollJob::run(JobContext& context) {
  poll_ = context.pollPresence();
  // Otherwise the path stays empty for DeviceLost.
  if (poll_.accessDenied) accessPath_ = context.mousePath();
  check_ = readIfAccepted(context, state_, poll_.devInfo);
}

void PollJob::finish(JobHost& host) {
  if (poll_.deviceLost) {
    host.view().DeviceLost(accessPath_);
    return;
  }
  finishCheck(host, check_, state_);
}

}  // namespace orva::gui
