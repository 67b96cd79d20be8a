#pragma once
// Apply and Confirm: the parameter write of the working copy and the macro
// slots its buttons refer to; Confirm closes the window after a write.

#include "core/session/ParameterCycles.h"
#include "gui/device/DeviceJob.h"

namespace orva::gui {

class ApplyJob final : public DeviceJob {
 public:
  explicit ApplyJob(bool thenClose) : thenClose_(thenClose) {}
  QString name() const override { return "apply"; }
  void start(const Document& document) override;
  void run(JobContext& context) override;
  void finish(JobHost& host) override;

 private:
  bool thenClose_;
  ParameterState state_;
  ApplyResult result_;
};

}  // namespace orva::gui
