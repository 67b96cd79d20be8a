#pragma once
// The key test run as a job: every press, blink step and countdown tick
// reaches the UI thread as it happens, in order, and the end with how it
// came. The presence poll is held from submission to end; cancelling (the
// page hidden, the window closed) ends the test, and the mouse still gets
// SystemReload and End.

#include <functional>

#include "core/session/KeyTest.h"
#include "gui/device/DeviceJob.h"

namespace orva::gui {

class KeyTestJob final : public DeviceJob {
 public:
  KeyTestJob(std::function<void(const KeyTestEvent&)> onEvent, std::function<void(const KeyTestResult&)> onEnd)
      : onEvent_(std::move(onEvent)), onEnd_(std::move(onEnd)) {}
  QString name() const override { return "key test"; }
  bool holdsPoll() const override { return true; }
  void run(JobContext& context) override;
  void finish(JobHost& host) override;

 private:
  std::function<void(const KeyTestEvent&)> onEvent_;
  std::function<void(const KeyTestResult&)> onEnd_;
  // A job cancelled before it ran has no test to tell of.
  KeyTestResult result_{KeyTestEnd::Cancelled};
};

}  // namespace orva::gui
