#pragma once
// The fire-macro directory, read from the mouse the first time the fire
// page needs it: a parameters-only read leaves it out. The document takes
// it in; a mouse that is refused or stops answering is said as a read says
// it.

#include "core/session/ParameterCycles.h"
#include "gui/device/DeviceJob.h"

namespace orva::gui {

class FireDirectoryJob final : public DeviceJob {
 public:
  QString name() const override { return "fire directory"; }
  void start(const Document& document) override;
  void run(JobContext& context) override;
  void finish(JobHost& host) override;

 private:
  ParameterState state_;
  FireDirectoryOutcome outcome_ = FireDirectoryOutcome::ReadFailed;
};

}  // namespace orva::gui
