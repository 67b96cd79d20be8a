#pragma once
// What Confirm on the fire page writes to the mouse: the fire macros' key
// slots, Y offsets and colours and the fire-macro directory, from the
// working copy, inside one command sequence, each area read back and
// repaired before the next is written.

#include <string>
#include <vector>

#include "core/device/HidDevice.h"
#include "core/session/ParameterState.h"

namespace orva {

enum class FireWriteOutcome {
  Written,       // all four areas, read back equal
  NotReady,      // the mouse answered a status other than ready: nothing written, no End sent
  NotUsable,     // no parameter access or an unknown chip: nothing written
  NotTaken,      // an area read back different after the repair passes: the areas after it not written
  DeviceFailed,  // BeginCmd/StatusCmd unanswered, or a block transfer did not complete (`failure` says how far)
};

struct FireWriteResult {
  FireWriteOutcome outcome = FireWriteOutcome::DeviceFailed;
  std::string failure;
  BlockTransfer broken;  // DeviceFailed: the transfer that broke off (one never started: no answer at all)
  bool begun = false;  // some area was being written: the mouse may hold part of it
  std::vector<int> VerifyDiff;  // NotTaken: the addresses the mouse kept different
  int repairPasses = 0;
};

// Builds the four areas from the blocks, the directory and the model, keeps
// the sections and the directory in step with them (a later Apply writes
// the same), and writes them with ready, access and a known chip.
FireWriteResult writeFireAreas(ParameterState& state, HidDevice& device);

}  // namespace orva
