#pragma once
// Capture of every keyboard's and mouse's key and button changes while a
// macro is recorded, whatever window has the focus, without consuming them.
// Backends (X11 XInput2 raw events, evdev) are picked at run time; one that
// cannot capture says why instead of delivering nothing.
//
// Event driven: the backend names the file descriptors to watch; when one
// is readable the caller (the GUI's event loop) calls dispatch(), which
// reads what is there and hands every change to the sink. Nothing spins.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/macros/MacroEventLine.h"

namespace orva {

struct InputSink {
  std::function<void(int vk, bool down)> key;  // the key table's virtual-key code
  std::function<void(MouseButton button, bool down)> button;
};

class InputCapture {
 public:
  virtual ~InputCapture() = default;

  // Starts capturing into `sink`; false when it cannot, with why() set.
  virtual bool start(InputSink sink) = 0;
  virtual void stop() = 0;
  // What to watch while capturing (readable = dispatch()).
  virtual std::vector<int> descriptors() const = 0;
  virtual void dispatch() = 0;
  // Why capturing cannot work here, with the fix a user can make; empty
  // when it can.
  virtual std::string why() const = 0;
  // "X11 XInput2", "evdev": for messages and logs.
  virtual std::string name() const = 0;
};

using InputCaptureFactory = std::function<std::unique_ptr<InputCapture>()>;

}  // namespace orva
