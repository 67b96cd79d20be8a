/*
 * Runs the identity check itself on every press, reads the parameters into a copy taken at start,
 * and leaves the rest to finishCheck.
 */
#include "gui/device/jobs/ReadJob.h"

#include "gui/document/Document.h"

namespace orva::gui {

void ReadJob::start(const Document& document) { state_ = document.params(); }

void ReadJob::run(JobContext& context) {
  check_ = readIfAccepted(context, state_, ReadDevInfo(context.device(), context.identities()));
}

void ReadJob::finish(JobHost& host) { finishCheck(host, check_, state_); }

}  // namespace orva::gui
