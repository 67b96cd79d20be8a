#include "platform/link/DeviceBackend.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>

#include "core/device/Discovery.h"
#include "core/io/FileIo.h"
#include "platform/hid/HidapiTransport.h"
#include "platform/virtual/VirtualFaults.h"
#include "platform/virtual/VirtualHidBus.h"
#include "platform/virtual/VirtualMemoryFile.h"

namespace orva {
namespace {

// A bus that looks at something before it is listed.
class WatchedTransport final : public Transport {
 public:
  WatchedTransport(std::unique_ptr<Transport> bus, std::function<void()> look)
      : bus_(std::move(bus)), look_(std::move(look)) {}
  std::vector<HidInterfaceInfo> enumerate() override {
    look_();
    return bus_->enumerate();
  }
  int countInterfaces() override {
    look_();
    return bus_->countInterfaces();
  }
  std::unique_ptr<HidConnection> open(const std::string& path, OpenError& error) override {
    return bus_->open(path, error);
  }

 private:
  std::unique_ptr<Transport> bus_;
  std::function<void()> look_;
};

}  // namespace

std::unique_ptr<DeviceBackend> DeviceBackend::create(const DeviceBackendOptions& options, std::string& error,
                                                     TraceSink traceSink) {
  std::unique_ptr<DeviceBackend> b(new DeviceBackend());
  if (options.clock) b->clock_ = options.clock;
  if (options.virtualFile) {
    VirtualFaults faults;
    if (options.virtualFaults) {
      const auto parsed = parseVirtualFaults(*options.virtualFaults, error);
      if (!parsed) return nullptr;
      faults = *parsed;
    }
    if (options.virtualButtons) {
      const auto parsed = parseVirtualButtons(*options.virtualButtons, error);
      if (!parsed) return nullptr;
      b->presses_ = *parsed;
    }
    const auto memory = loadVirtualMemory(*options.virtualFile, error);
    if (!memory) return nullptr;
    // Checked before any device work, so that a run never reports a change
    // the memory file then cannot keep.
    if (!canWriteFile(*options.virtualFile, error)) return nullptr;
    b->virtualMouse_ = std::make_shared<VirtualMouse>(*memory);
    b->virtualMouse_->setFaults(faults);
    b->virtualMouse_->setPresses(b->presses_, b->clock());
    b->faults_ = faults;
    b->keptMemory_ = *memory;
    b->fileMissing_ = !std::filesystem::exists(*options.virtualFile);
    b->fileKept_ = !b->fileMissing_;
    auto bus = std::make_unique<VirtualHidBus>();
    bus->plug(VirtualHidBus::mouseInterface("virtual:" + *options.virtualFile), b->virtualMouse_);
    b->bus_ = bus.get();
    DeviceBackend* backend = b.get();
    b->base_ = std::make_unique<WatchedTransport>(std::move(bus), [backend] { backend->followMemoryFile(); });
    b->memoryFile_ = options.virtualFile;
  } else {
    b->base_ = std::make_unique<HidapiTransport>();
  }
  b->transport_ = b->base_.get();
  if (options.trace) {
    if (!traceSink) {
      traceSink = [](TraceDirection d, const FeatureReport& r) { std::cerr << formatTraceLine(d, r) << "\n"; };
    }
    b->tracing_ = std::make_unique<TracingTransport>(*b->base_, std::move(traceSink));
    b->transport_ = b->tracing_.get();
  }
  b->device_ = std::make_unique<HidDevice>(*b->transport_, b->clock());
  return b;
}

std::unique_ptr<DeviceBackend> DeviceBackend::over(std::unique_ptr<Transport> transport, Clock* clock) {
  std::unique_ptr<DeviceBackend> b(new DeviceBackend());
  if (clock) b->clock_ = clock;
  b->base_ = std::move(transport);
  b->transport_ = b->base_.get();
  b->device_ = std::make_unique<HidDevice>(*b->transport_, b->clock());
  return b;
}

DeviceBackend::~DeviceBackend() = default;

std::string DeviceBackend::mousePath() {
  std::string path;
  for (const HidInterfaceInfo& info : transport_->enumerate()) {
    if (info.vendorId == kMouseCandidate.vendorId && info.productId == kMouseCandidate.productId) path = info.path;
  }
  return path;
}

bool DeviceBackend::claimMouse(MouseClaim& claim, std::string& error, const LockWait& wait) {
  if (memoryFile_) {
    claim = FileLock::forChangesOf(*memoryFile_, error, wait);
    if (!claim) return false;
    takeMemoryFileChanges();
    return true;
  }
  const std::string path = mousePath();
  // A node that may not be opened has nothing to guard: the open fails and
  // says why.
  if (path.empty() || !path.starts_with("/dev/") || ::access(path.c_str(), R_OK) != 0) return true;
  claim = FileLock::onNode(path, "the mouse", error, wait);
  return claim.has_value();
}

void DeviceBackend::takeMemoryFileChanges() {
  if (!virtualMouse_ || !plugged_ || virtualMouse_->memory() != keptMemory_) return;
  std::error_code ec;
  if (!std::filesystem::exists(*memoryFile_, ec)) return;
  std::string error;
  const auto memory = loadVirtualMemory(*memoryFile_, error);
  if (!memory) return;
  // Also a new mouse's file another program made meanwhile: it is the mouse.
  fileMissing_ = false;
  fileKept_ = true;
  if (*memory == keptMemory_) return;
  virtualMouse_->setMemory(*memory);
  keptMemory_ = *memory;
}

bool DeviceBackend::keepVirtualMemory(std::string& error) {
  if (!virtualMouse_ || !memoryFile_ || !plugged_) return true;
  if (!fileMissing_ && virtualMouse_->memory() == keptMemory_) return true;
  if (!saveVirtualMemory(*memoryFile_, virtualMouse_->memory(), error)) return false;
  keptMemory_ = virtualMouse_->memory();
  fileMissing_ = false;
  fileKept_ = true;
  return true;
}

void DeviceBackend::followMemoryFile() {
  if (!fileKept_) return;  // a new mouse's file is made when its memory is first kept
  std::error_code ec;
  const bool there = std::filesystem::exists(*memoryFile_, ec);
  const std::string path = "virtual:" + *memoryFile_;
  if (plugged_ && !there) {
    bus_->unplug(path);
    plugged_ = false;
    return;
  }
  if (plugged_ || !there) return;
  std::string error;
  const auto memory = loadVirtualMemory(*memoryFile_, error);
  if (!memory) return;  // not a memory file (or not written whole yet): still unplugged
  virtualMouse_ = std::make_shared<VirtualMouse>(*memory);
  virtualMouse_->setFaults(faults_);
  virtualMouse_->setPresses(presses_, clock());
  keptMemory_ = *memory;
  bus_->plug(VirtualHidBus::mouseInterface(path), virtualMouse_);
  plugged_ = true;
}

}  // namespace orva
