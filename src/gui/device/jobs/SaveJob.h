/*
 * Save Profile as a job that replaces the document, so edits are held until it ends; it keeps the
 * chosen path, the parameters taken at start and what the save came to.
 */
#pragma once
// Save Profile: the check, a whole read, then the file.

#include <filesystem>

#include "core/session/ProfileFiles.h"
#include "gui/device/jobs/MouseCheck.h"

namespace orva::gui {

class SaveJob final : public DeviceJob {
 public:
  explicit SaveJob(std::filesystem::path chosen) : chosen_(std::move(chosen)) {}
  QString name() const override { return "save"; }
  bool replacesDocument() const override { return true; }
  void start(const Document& document) override;
  void run(JobContext& context) override;
  void finish(JobHost& host) override;

 private:
  std::filesystem::path chosen_;
  ParameterState state_;
  SaveResult result_;
};

}  // namespace orva::gui
