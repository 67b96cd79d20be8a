#include "platform/pointer/X11PointerStore.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <string_view>

#include "platform/X11Connections.h"
#include "platform/pointer/PointerValues.h"

namespace orva {
namespace {

// Precision on: twice the motion beyond 6 pixels at a time; off: none.
constexpr int kOnNumerator = 2;
constexpr int kOnDenominator = 1;
constexpr int kOnThreshold = 6;

constexpr const char* kLost = "the connection to the X server broke";

// The error the server answered with, caught instead of going to Xlib's
// default handler, which ends the process. Set around one request and the
// XSync that waits for its answer.
int trappedError = Success;

int trapError(Display*, XErrorEvent* event) {
  trappedError = event->error_code;
  return 0;
}

class ErrorTrap {
 public:
  ErrorTrap() : replaced_(XSetErrorHandler(trapError)) { trappedError = Success; }
  ~ErrorTrap() { XSetErrorHandler(replaced_); }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;
  int error() const { return trappedError; }

 private:
  XErrorHandler replaced_;
};

bool waylandSession() {
  const char* type = std::getenv("XDG_SESSION_TYPE");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (type != nullptr && std::string_view(type) == "wayland") || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

std::unique_ptr<X11PointerStore> X11PointerStore::open(std::string& why, const char* display) {
  if (waylandSession()) {
    why = "the session is Wayland, whose pointer the X server does not control";
    return nullptr;
  }
  Display* connection = XOpenDisplay(display);
  if (connection == nullptr) {
    why = "no X display could be opened";
    return nullptr;
  }
  return std::unique_ptr<X11PointerStore>(new X11PointerStore(connection));
}

X11PointerStore::X11PointerStore(Display* display) : display_(display) {
  // A server that goes away ends the store's use, not the program.
  watchX11Connection(
      display_, [](Display*, void* self) { static_cast<X11PointerStore*>(self)->broken_ = true; }, this);
}

X11PointerStore::~X11PointerStore() {
  unwatchX11Connection(display_);
  // Also when broken: Xlib then sends nothing and only frees the connection.
  XCloseDisplay(display_);
}

StoredPointerValues X11PointerStore::read() {
  StoredPointerValues values;
  if (broken_) return values;
  int numerator = 0;
  int denominator = 0;
  int threshold = 0;
  XGetPointerControl(display_, &numerator, &denominator, &threshold);
  // A connection that broke during the call left the numbers unset.
  if (!broken_ && denominator > 0) putPrecision(values, numerator > denominator);
  return values;
}

std::array<std::optional<SettingOutcome>, 4> X11PointerStore::write(const StoredPointerValues& values) {
  std::array<std::optional<SettingOutcome>, 4> outcomes;
  const std::optional<bool> on = precisionIn(values);
  if (!on) return outcomes;
  auto& outcome = outcomes[indexOf(PointerSetting::Precision)];
  if (broken_) {
    outcome = {PointerOutcome::Failed, kLost};
    return outcomes;
  }
  const ErrorTrap trap;
  if (*on) {
    XChangePointerControl(display_, True, True, kOnNumerator, kOnDenominator, kOnThreshold);
  } else {
    XChangePointerControl(display_, True, False, 1, 1, 0);
  }
  XSync(display_, False);
  if (broken_) {
    outcome = {PointerOutcome::Failed, kLost};
  } else if (trap.error() != Success) {
    char text[256] = {};
    XGetErrorText(display_, trap.error(), text, sizeof text);
    outcome = {PointerOutcome::Failed, std::string("the X server refused the acceleration: ") + text};
  } else if (precisionIn(read()) != on) {
    outcome = {PointerOutcome::Failed, "the X server did not keep the acceleration"};
  } else {
    outcome = SettingOutcome{PointerOutcome::Applied};
  }
  return outcomes;
}

}  // namespace orva
