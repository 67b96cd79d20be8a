/*
 * Builds the backend a command talks through, with its trace lines sent to the command's error
 * stream, and turns each outcome of claiming and opening the mouse into a one-line explanation.
 * create comes first. openMouse takes the claim only while none is held, then opens the mouse
 * through findMouse. finish comes last, keeps the virtual mouse's memory and reports on err when
 * that fails.
 */
#include "cli/DeviceSession.h"

#include <iomanip>
#include <iostream>

#include "core/device/Discovery.h"
#include "platform/link/AccessHint.h"

namespace orva::cli {

std::unique_ptr<DeviceSession> DeviceSession::create(const CliOptions& options, Clock* clock, std::ostream& err,
                                                     int& exitCode) {
  std::string error;
  // The trace goes where the command's messages go, in order with them.
  auto backend = DeviceBackend::create({options.virtualFile, options.virtualFaults, options.virtualButtons, options.trace, clock}, error,
                                       [&err](TraceDirection d, const FeatureReport& r) {
                                         // The lambda keeps a reference to err, so err must
                                         // outlive the backend that calls it.
                                         err << formatTraceLine(d, r) << "\n";
                                       });
  if (!backend) {
    err << "orvactl: " << error << "\n";
    // A backend that cannot be built fails because of the given options, so it counts as bad
    // usage, exit 2.
    exitCode = kExitUsage;
    return nullptr;
  }
  return std::unique_ptr<DeviceSession>(new DeviceSession(std::move(backend)));
}

LockWait lockWaitNotedOn(std::ostream& err) {
  LockWait wait;
  wait.note = [&err](const std::string& what) { err << "orvactl: " << what << "\n" << std::flush; };
  return wait;
}

OpenResult DeviceSession::findMouse() {
  std::uint16_t version = kExpectedRelease;
  return device().OpenHidDevice(kMouseCandidate.vendorId, kMouseCandidate.productId, version);
}

void DeviceSession::explainAccessDenied(std::ostream& err) {
  const std::string path = backend_->mousePath();
  err << "orvactl: access denied: the mouse is at " << path << " but may not be opened.\n"
      << accessDeniedHint(path) << "\n";
}

bool DeviceSession::openMouse(std::ostream& err) {
  // A second openMouse in the same session skips the claim and only reopens. A failed claim
  // returns before the device is touched.
  if (!claim_) {
    std::string error;
    if (!backend_->claimMouse(claim_, error, lockWaitNotedOn(err))) {
      err << "orvactl: " << error << "; nothing was done\n";
      return false;
    }
  }
  switch (findMouse()) {
    case OpenResult::Opened:
      return true;
    case OpenResult::AccessDenied:
      explainAccessDenied(err);
      return false;
    case OpenResult::NotFound:
      break;
  }
  // Ids print as four zero-padded hex digits. The stream is then set back to decimal and space
  // fill, so later output on err is unchanged.
  err << "orvactl: no device: no mouse is connected (looked for " << std::hex << std::setfill('0') << std::setw(4)
      << kMouseCandidate.vendorId << ":" << std::setw(4) << kMouseCandidate.productId << std::dec
      << std::setfill(' ') << ")\n";
  return false;
}

bool DeviceSession::finish(std::ostream& err) {
  std::string error;
  if (backend_->keepVirtualMemory(error)) return true;
  err << "orvactl: " << error << "\n";
  return false;
}

}  // namespace orva::cli
