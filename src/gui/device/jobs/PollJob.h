#pragma once
// One tick of the presence poll: finds the mouse, loses it, and reads it
// when it appears.

#include "gui/device/jobs/MouseCheck.h"

namespace orva::gui {

class PollJob final : public DeviceJob {
 public:
  QString name() const override { return "poll"; }
  bool waitsForTheMouse() const override { return false; }
  void start(const Document& document) override;
  void run(JobContext& context) override;
  void finish(JobHost& host) override;

 private:
  ParameterState state_;
  PollResult poll_;
  CheckedRead check_;
  std::string accessPath_;  // a mouse there that may not be opened
};

}  // namespace orva::gui
