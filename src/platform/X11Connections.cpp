#include "platform/X11Connections.h"

#include <algorithm>
#include <vector>

namespace orva {
namespace {

std::vector<Display*> watched;
XIOErrorHandler replacedHandler = nullptr;

int onBrokenConnection(Display* display) {
  if (std::ranges::find(watched, display) != watched.end()) return 0;
  return replacedHandler != nullptr ? replacedHandler(display) : 0;
}

}  // namespace

void watchX11Connection(Display* display, XIOErrorExitHandler lost, void* owner) {
  static const bool installed = [] {
    replacedHandler = XSetIOErrorHandler(onBrokenConnection);
    return true;
  }();
  (void)installed;
  watched.push_back(display);
  XSetIOErrorExitHandler(display, lost, owner);
}

void unwatchX11Connection(Display* display) { std::erase(watched, display); }

}  // namespace orva
