#include "platform/input/InputCaptureFactory.h"

#include "platform/input/EvdevCapture.h"
#include "platform/input/X11Capture.h"

namespace orva {
namespace {

// What is left when neither backend can work: it says so, it never
// pretends to capture.
class UnavailableCapture final : public InputCapture {
 public:
  explicit UnavailableCapture(std::string why) : why_(std::move(why)) {}
  bool start(InputSink) override { return false; }
  void stop() override {}
  std::vector<int> descriptors() const override { return {}; }
  void dispatch() override {}
  std::string why() const override { return why_; }
  std::string name() const override { return "none"; }

 private:
  std::string why_;
};

}  // namespace

std::unique_ptr<InputCapture> makeInputCapture(const char* display, const std::string& deviceFolder) {
  auto x11 = std::make_unique<X11Capture>(display);
  if (x11->why().empty()) return x11;
  auto evdev = std::make_unique<EvdevCapture>(deviceFolder);
  if (evdev->why().empty()) return evdev;
  return std::make_unique<UnavailableCapture>("Keys and buttons cannot be recorded: " + x11->why() + "; " +
                                              evdev->why() + ".");
}

}  // namespace orva
