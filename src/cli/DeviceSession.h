#pragma once
// What one orvactl command talks through (DeviceBackend), and the messages
// that explain a mouse that cannot be opened.

#include <iosfwd>
#include <memory>

#include "cli/Options.h"
#include "platform/link/DeviceBackend.h"

namespace orva::cli {

enum ExitCode { kExitDone = 0, kExitFailed = 1, kExitUsage = 2 };

// How a command waits for a file or a mouse another program holds: a line
// on `err` when the wait is long, then given up.
LockWait lockWaitNotedOn(std::ostream& err);

class DeviceSession {
 public:
  // Null with a message on `err` and `exitCode` set when the options name a
  // bad fault list or an unusable memory file.
  static std::unique_ptr<DeviceSession> create(const CliOptions& options, Clock* clock, std::ostream& err,
                                               int& exitCode);

  Transport& transport() { return backend_->transport(); }
  HidDevice& device() { return backend_->device(); }
  Clock& clock() { return backend_->clock(); }
  bool isVirtual() const { return backend_->isVirtual(); }

  // Claims the mouse for the rest of the command (waiting for another
  // program that talks to it, with a line on `err` when the wait is long)
  // and opens it; on failure says why on `err` (another program kept it, no
  // device, or access denied and how to grant it) and returns false.
  bool openMouse(std::ostream& err);
  // Opens the mouse without saying anything.
  OpenResult findMouse();
  void explainAccessDenied(std::ostream& err);
  // Keeps the virtual mouse's memory; false with a message when that fails.
  bool finish(std::ostream& err);

 private:
  explicit DeviceSession(std::unique_ptr<DeviceBackend> backend) : backend_(std::move(backend)) {}

  std::unique_ptr<DeviceBackend> backend_;
  MouseClaim claim_;  // released after the virtual mouse's memory is kept
};

}  // namespace orva::cli
