#pragma once
// The whole-image writes: one of the three defaults, or a profile file
// (Load Profile), each kept first in the backups and verified by reading it
// back.

#include <filesystem>
#include <memory>
#include <string>

#include "core/session/ParameterCycles.h"
#include "core/session/ProfileFiles.h"
#include "gui/device/DeviceJob.h"

namespace orva::gui {

class WriteImageJob final : public DeviceJob {
 public:
  // Default `number` (1..3): the default file at `defaultFile` when there is
  // one, else the built-in image.
  static std::shared_ptr<WriteImageJob> defaults(int number, std::string defaultFile);
  // A profile file.
  static std::shared_ptr<WriteImageJob> profile(std::filesystem::path file);

  QString name() const override { return profile_ ? "load" : "default"; }
  bool replacesDocument() const override { return true; }
  void start(const Document& document) override;
  void run(JobContext& context) override;
  void finish(JobHost& host) override;

 private:
  WriteImageJob() = default;
  // The message that ends a write that did not verify.
  void showOutcome(JobHost& host) const;

  bool profile_ = false;
  int number_ = 0;
  std::string defaultFile_;
  std::filesystem::path file_;
  ParameterState state_;
  WriteResult result_;
  std::string fileError_;  // a file that could not be used
};

}  // namespace orva::gui
