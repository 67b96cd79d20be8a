#pragma once
// The hint line's word on a mouse that is connected but cannot be used: not
// ready, not answering, refusing access to its settings, with an unknown
// chip, or of another model. Without it the window would show the factory
// settings and say nothing.

#include <QString>

#include "core/device/Discovery.h"

namespace orva::gui {

// The hint for what the readiness and identity check found, in language
// 1..3; empty for a mouse that was accepted.
QString deviceHint(const DevInfo& info, int language);

}  // namespace orva::gui
