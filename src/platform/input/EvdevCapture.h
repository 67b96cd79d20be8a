#pragma once
// Input capture from the kernel's event devices (/dev/input/event*): every
// keyboard and mouse the user may read, without a display server. Reading
// an event device does not take its events from anyone else.

#include <string>
#include <vector>

#include "platform/input/InputCapture.h"

struct libevdev;

namespace orva {

class EvdevCapture final : public InputCapture {
 public:
  // Looks at the event devices in `folder`; why() says what to fix when no
  // keyboard or mouse there can be read.
  explicit EvdevCapture(std::string folder = "/dev/input");
  ~EvdevCapture() override;
  EvdevCapture(const EvdevCapture&) = delete;
  EvdevCapture& operator=(const EvdevCapture&) = delete;

  bool start(InputSink sink) override;
  void stop() override;
  std::vector<int> descriptors() const override;
  void dispatch() override;
  std::string why() const override { return why_; }
  std::string name() const override { return "evdev"; }

  // The message of a machine where no device could be read.
  static std::string permissionFix();

 private:
  struct Device {
    int fd;
    libevdev* dev;
  };
  std::vector<Device> open() const;
  void closeAll();
  void deliver(const Device& device, unsigned type, unsigned code, int value);
  // False when the device is gone.
  bool drain(const Device& device);

  std::string folder_;
  std::vector<Device> devices_;
  bool capturing_ = false;
  bool dispatching_ = false;  // stop() from a sink call closes the devices afterwards
  InputSink sink_;
  std::string why_;
};

}  // namespace orva
