#pragma once
// What the programs talk to the mouse through: the hidapi transport or the
// virtual mouse (its memory kept in a file), optionally traced, with the HID
// device on top. orvactl and orva-config choose it from the same options.

#include <memory>
#include <optional>
#include <string>

#include "core/device/Clock.h"
#include "core/device/HidDevice.h"
#include "core/device/TracingTransport.h"
#include "core/io/FileLock.h"
#include "platform/virtual/VirtualButtons.h"
#include "platform/virtual/VirtualFaults.h"
#include "platform/virtual/VirtualHidBus.h"
#include "platform/virtual/VirtualMouse.h"

namespace orva {

struct DeviceBackendOptions {
  std::optional<std::string> virtualFile;    // the virtual mouse's memory file
  std::optional<std::string> virtualFaults;  // comma list of faults
  std::optional<std::string> virtualButtons; // comma list of timed presses for the key test
  bool trace = false;                        // every report through `traceSink`
  Clock* clock = nullptr;                    // the protocol's waits; real time when null
};

// Held while a command or a job talks to the mouse; empty where there is
// nothing to claim (no mouse listed, a test's bus).
using MouseClaim = std::optional<FileLock>;

class DeviceBackend {
 public:
  // Null with `error` set when the fault or press list or the memory file is unusable
  // (unreadable, not a memory file, or where it could not be kept).
  // Without a sink, traced reports go to stderr, one line each.
  static std::unique_ptr<DeviceBackend> create(const DeviceBackendOptions& options, std::string& error,
                                               TraceSink traceSink = {});
  // Over a transport of the caller's (a virtual bus of a test), untraced;
  // the protocol's waits go to `clock` when given (it must outlive this).
  static std::unique_ptr<DeviceBackend> over(std::unique_ptr<Transport> transport, Clock* clock = nullptr);
  ~DeviceBackend();

  Transport& transport() { return *transport_; }
  HidDevice& device() { return *device_; }
  Clock& clock() { return *clock_; }
  bool isVirtual() const { return virtualMouse_ != nullptr; }
  // The path of the mouse's interface when one is listed (the last match,
  // as opening takes it), else empty.
  std::string mousePath();

  // Claims the mouse against other programs, so that two never interleave
  // their command sequences: a real mouse by a lock on its device node, the
  // virtual mouse by the lock of its memory file, whose memory is then read
  // again (another program may have changed it). Hold the claim until the
  // memory is kept. False with `error` set when another program held the
  // mouse for longer than `wait` allows.
  bool claimMouse(MouseClaim& claim, std::string& error, const LockWait& wait = {});

  // Writes the virtual mouse's memory to its file when it changed since it
  // was loaded or last kept, or when the file did not exist yet; true when
  // there was nothing to keep (an unplugged mouse has nothing).
  bool keepVirtualMemory(std::string& error);

 private:
  DeviceBackend() = default;
  // The virtual mouse is plugged in while its memory file is there: once
  // the file has been kept, removing it unplugs the mouse, and a memory file
  // put back plugs it in again with what the file holds. Looked at whenever
  // the bus is listed, as the presence poll does.
  void followMemoryFile();
  // Takes in what another program wrote into the memory file, unless this
  // program has a change of its own still to keep.
  void takeMemoryFileChanges();

  std::unique_ptr<Transport> base_;
  std::unique_ptr<TracingTransport> tracing_;
  Transport* transport_ = nullptr;
  SteadyClock steadyClock_;
  Clock* clock_ = &steadyClock_;
  std::unique_ptr<HidDevice> device_;
  std::shared_ptr<VirtualMouse> virtualMouse_;
  VirtualFaults faults_{};
  std::vector<ButtonPress> presses_;
  VirtualHidBus* bus_ = nullptr;
  std::optional<std::string> memoryFile_;
  VirtualMouse::Memory keptMemory_{};
  bool fileMissing_ = false;
  bool fileKept_ = false;  // the file held the memory once: from then on it is the mouse
  bool plugged_ = true;
};

}  // namespace orva
