#pragma once
// What the window says of the mouse in the user's language: the hint line's
// word on a mouse that is connected but cannot be used, the settings a read
// found damaged, and why an Apply, a Confirm of the fire macros or a
// whole-image write failed. The outcomes are the core's; orvactl words the
// same ones in English (CycleOutcomes).

#include <vector>

#include <QString>

#include "core/device/Discovery.h"
#include "core/device/HidDevice.h"
#include "core/params/ImageLayout.h"
#include "core/session/FireCycles.h"
#include "core/session/ParameterCycles.h"

namespace orva::gui {

// The hint for what the readiness and identity check found, in language
// 1..3; empty for a mouse that was accepted.
QString deviceHint(const DevInfo& info, int language);

// The settings a read found damaged and showed as their defaults instead,
// in words a user knows ("the button functions"); empty for none.
QString repairedSettings(const std::vector<Section>& repaired, int language);

// How a transfer that did not complete broke off, as part of a sentence
// ("the mouse stopped answering after chunk 12 of 342").
QString transferText(const BlockTransfer& transfer, int language);

// Why an apply was not written; empty for one that was.
QString applyFailureText(const ApplyResult& result, int language);

// Why the fire macros were not written; empty for a write that was done.
QString fireWriteFailureText(const FireWriteResult& result, int language);

// Why a whole-image write failed, or that the mouse did not close a verified
// one; empty otherwise and for the file refusals told before any write.
QString writeFailureText(const WriteResult& result, int language);

}  // namespace orva::gui
