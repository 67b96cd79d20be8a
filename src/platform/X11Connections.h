#pragma once
// Xlib's handler of a broken X connection is one for the whole process, and
// the default one ends it. A connection watched here is left to its own exit
// handler instead (the capture or store that owns it stops, the program goes
// on); any other goes to the handler that was there before. Connections are
// watched and unwatched on one thread.

#include <X11/Xlib.h>

namespace orva {

// `lost` runs (with `owner`) when the server goes away.
void watchX11Connection(Display* display, XIOErrorExitHandler lost, void* owner);
// Before the connection is closed.
void unwatchX11Connection(Display* display);

}  // namespace orva
