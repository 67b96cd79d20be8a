#pragma once
// What one orvactl command talks through (DeviceBackend), and the messages
// that explain a mouse that cannot be opened.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "cli/Options.h"
#include "platform/link/DeviceBackend.h"

namespace orva::cli {

enum ExitCode { kExitDone = 0, kExitFailed = 1, kExitUsage = 2 };

class DeviceSession {
 public:
  // Null with a message on `err` and `exitCode` set when the options name a
  // bad fault list or an unusable memory file.
  static std::unique_ptr<DeviceSession> create(const CliOptions& options, Clock* clock, std::ostream& err,
                                               int& exitCode);

  Transport& transport() { return backend_->transport(); }
  HidDevice& device() { return backend_->device(); }
  bool isVirtual() const { return backend_->isVirtual(); }
  // The virtual mouse's memory file, which no command may write to.
  const std::optional<std::string>& virtualFile() const { return virtualFile_; }

  // Opens the mouse; on failure says why on `err` (no device, or access
  // denied and how to grant it) and returns false.
  bool openMouse(std::ostream& err);
  // Opens the mouse without saying anything.
  OpenResult findMouse();
  void explainAccessDenied(std::ostream& err);
  // Whether a command may write its output to `path`: not the virtual
  // mouse's memory file, and nothing that exists but is not a regular file
  // (a device node, a FIFO, a folder). False with a message (bad usage).
  bool outputAllowed(const std::string& path, std::ostream& err) const;
  // Keeps the virtual mouse's memory; false with a message when that fails.
  bool finish(std::ostream& err);

 private:
  DeviceSession(std::unique_ptr<DeviceBackend> backend, std::optional<std::string> virtualFile)
      : backend_(std::move(backend)), virtualFile_(std::move(virtualFile)) {}

  std::unique_ptr<DeviceBackend> backend_;
  std::optional<std::string> virtualFile_;
};

}  // namespace orva::cli
