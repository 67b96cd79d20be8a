#pragma once
// The fire-macro directory, read from the mouse the first time the fire
// page needs it: a parameters-only read leaves it out. The document takes
// it in and `read` runs; a mouse that is refused or stops answering is
// said as a read says it, and nothing counts as loaded.

#include <functional>

#include "core/session/ParameterCycles.h"
#include "gui/device/DeviceJob.h"

namespace orva::gui {

class FireDirectoryJob final : public DeviceJob {
 public:
  explicit FireDirectoryJob(std::function<void()> read = {}) : read_(std::move(read)) {}
  QString name() const override { return "fire directory"; }
  void start(const Document& document) override;
  void run(JobContext& context) override;
  void finish(JobHost& host) override;

 private:
  std::function<void()> read_;
  ParameterState state_;
  FireDirectoryResult result_;
};

}  // namespace orva::gui
