#pragma once
// The hint line's word on a mouse that is connected but cannot be used: not
// ready, not answering, refusing access to its settings, with an unknown
// chip, or of another model. Without it the window would show the factory
// settings and say nothing.

#include <string>

#include <QString>

#include "core/device/Discovery.h"

namespace orva::gui {

// The hint for what the readiness and identity check found, in language
// 1..3; empty for a mouse that was accepted.
QString deviceHint(const DevInfo& info, int language);

// A reason as orvactl words it ("the mouse is not ready; nothing was
// written"), as a sentence under a message's heading.
QString reasonSentence(const std::string& reason);

}  // namespace orva::gui
