/*
 * Runs the key test, stopping when the job is cancelled; events are posted to the UI thread, and
 * finish passes the result to onEnd.
 */
#include "gui/device/jobs/KeyTestJob.h"

namespace orva::gui {

void KeyTestJob::run(JobContext& context) {
  result_ = runKeyTest(
      context.device(), context.clock(), [this] { return cancelled(); },
      [this, &context](const KeyTestEvent& event) {
        context.post([this, event] {
          if (onEvent_) onEvent_(event);
        });
      });
}

void KeyTestJob::finish(JobHost&) {
  if (onEnd_) onEnd_(result_);
}

}  // namespace orva::gui
