#pragma once
// What Confirm on the fire page writes to the mouse: the fire macros' key
// slots, Y offsets and colours and the fire-macro directory, from the
// working copy, inside one command sequence.

#include <string>

#include "core/device/HidDevice.h"
#include "core/session/ParameterState.h"

namespace orva {

enum class FireWriteOutcome {
  Written,       // all four areas
  NotReady,      // the mouse answered a status other than ready: nothing written, no End sent
  NotUsable,     // no parameter access or an unknown chip: nothing written
  DeviceFailed,  // BeginCmd/StatusCmd unanswered, or a block write did not complete (`failure` says how far)
};

struct FireWriteResult {
  FireWriteOutcome outcome = FireWriteOutcome::DeviceFailed;
  std::string failure;
  bool begun = false;  // some area was being written: the mouse may hold part of it
};

// Builds the four areas from the blocks, the directory and the model, keeps
// the sections and the directory in step with them (a later Apply writes
// the same), and writes them with ready, access and a known chip.
FireWriteResult writeFireAreas(ParameterState& state, HidDevice& device);

// Empty for a write that was done; else why not and what the mouse holds.
std::string fireWriteFailureReason(const FireWriteResult& result);

}  // namespace orva
