#pragma once
// Confirm on the fire page: the fire macros' key slots, Y offsets, colours
// and the directory written to the mouse. The gun's code given to the
// button reaches the mouse with the next Apply, so Apply stays marked.

#include "core/session/FireCycles.h"
#include "core/session/ParameterState.h"
#include "gui/device/DeviceJob.h"

namespace orva::gui {

class FireConfirmJob final : public DeviceJob {
 public:
  QString name() const override { return "fire confirm"; }
  void start(const Document& document) override;
  void run(JobContext& context) override;
  void finish(JobHost& host) override;

 private:
  ParameterState state_;
  FireWriteResult result_;
};

}  // namespace orva::gui
