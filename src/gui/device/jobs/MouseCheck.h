#pragma once
// What follows the readiness and identity check that a presence poll, the
// Read button and Save run, and the read after an accepted check.

#include <optional>

#include "core/device/Discovery.h"
#include "core/session/ParameterCycles.h"
#include "gui/device/DeviceJob.h"
#include "gui/texts/WindowTexts.h"

namespace orva::gui {

struct CheckedRead {
  std::optional<DevInfo> devInfo;  // when a check ran
  std::optional<ReadResult> read;  // when the mouse was accepted
  bool covered = false;            // the job covered the window
};

// On the device thread, after a check that came to `devInfo` (none: no
// mouse was checked): for an accepted mouse the window is covered and the
// parameters are read into `state`.
CheckedRead readIfAccepted(JobContext& context, ParameterState& state, std::optional<DevInfo> devInfo);

// On the UI thread: the message of language key `key` for a mouse that was
// refused (Str107) or cannot be used (Str020); the poll rests until the user
// has closed it.
void tellRefusedMouse(JobHost& host, const char* key);

// On the UI thread: a complete read goes into the document; a refused mouse
// or a read that broke off is told, and the poll goes on.
// `failedRead` tells a read that broke off, with %1 how it did.
void finishCheck(JobHost& host, const CheckedRead& check, const ParameterState& state,
                 WindowText failedRead = WindowText::ReadFailed);

}  // namespace orva::gui
