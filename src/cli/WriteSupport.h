#pragma once
// What the commands that write a file or the mouse share: the check of an
// output path, the note on repaired sections and the words for Apply's
// outcome.

#include <string>
#include <vector>

#include "cli/Commands.h"
#include "core/session/ParameterCycles.h"

namespace orva::cli {

// Whether a command may write to `out`: not the virtual mouse's memory file
// (kept when the command ends, it would undo the write), not the program's
// own files (its macro library, gun key scripts, backups), and nothing that
// exists but is not a regular file (a device node, a FIFO, a folder, a loop
// of links). False with a message (bad usage).
bool outputAllowed(const CommandContext& ctx, const std::string& out);

// Says on stderr which sections of an image failed the checks, if any.
void noteRepairs(CommandContext& ctx, const std::vector<Section>& repaired);

// Says what Apply came to; the exit status.
int reportApply(CommandContext& ctx, const ApplyResult& result);

}  // namespace orva::cli
