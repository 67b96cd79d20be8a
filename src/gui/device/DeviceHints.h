#pragma once
// The hint line's word on a mouse that is connected but cannot be used: not
// ready, not answering, refusing access to its settings, with an unknown
// chip, or of another model. Without it the window would show the factory
// settings and say nothing.

#include <string>
#include <vector>

#include <QString>

#include "core/device/Discovery.h"
#include "core/params/ImageLayout.h"

namespace orva::gui {

// The hint for what the readiness and identity check found, in language
// 1..3; empty for a mouse that was accepted.
QString deviceHint(const DevInfo& info, int language);

// The hint after a Confirm on the fire page that the mouse was not ready
// for, in language 1..3.
QString fireNotWrittenHint(int language);

// The settings a read found damaged and showed as their defaults instead,
// in words a user knows ("the button functions"); empty for none.
QString repairedSettings(const std::vector<Section>& repaired, int language);

// A reason as orvactl words it ("the mouse is not ready; nothing was
// written"), as a sentence under a message's heading.
QString reasonSentence(const std::string& reason);

}  // namespace orva::gui
