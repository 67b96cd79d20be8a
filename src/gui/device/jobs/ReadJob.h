#pragma once
// The Read button: the readiness and identity check, then a
// parameters-only read.

#include "gui/device/jobs/MouseCheck.h"

namespace orva::gui {

class ReadJob final : public DeviceJob {
 public:
  QString name() const override { return "read"; }
  bool replacesDocument() const override { return true; }
  void start(const Document& document) override;
  void run(JobContext& context) override;
  void finish(JobHost& host) override;

 private:
  ParameterState state_;
  CheckedRead check_;
};

}  // namespace orva::gui
