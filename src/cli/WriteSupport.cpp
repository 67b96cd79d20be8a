#include "cli/WriteSupport.h"

#include <ostream>

#include "cli/ProgramState.h"
#include "core/io/FileIo.h"

namespace orva::cli {

bool outputAllowed(const CommandContext& ctx, const std::string& out) {
  if (ctx.options.virtualFile && sameFile(out, *ctx.options.virtualFile)) {
    ctx.err << "orvactl: " << out << " is the virtual mouse's memory file; write the output elsewhere\n";
    return false;
  }
  std::string error;
  if (!isWritableTarget(out, error)) {
    ctx.err << "orvactl: " << error << "\n";
    return false;
  }
  return true;
}

void noteRepairs(CommandContext& ctx, const std::vector<Section>& repaired) {
  if (repaired.empty()) return;
  ctx.err << "orvactl: note: " << sectionNames(repaired) << " of the image failed the checks and "
          << "were replaced by their fallback values\n";
}

int reportApply(CommandContext& ctx, const ApplyResult& result) {
  switch (result.outcome) {
    case ApplyOutcome::Written:
      ctx.out << "applied bytes 0.." << kParameterWriteLength - 1 << "\n";
      return kExitDone;
    case ApplyOutcome::NotReady:
      ctx.err << "orvactl: the mouse is not ready; nothing was written\n";
      return kExitFailed;
    case ApplyOutcome::NoAccess:
      ctx.err << "orvactl: the mouse gives no access to its parameters; nothing was written\n";
      return kExitFailed;
    case ApplyOutcome::DeviceFailed:
      ctx.err << "orvactl: " << result.failure << "; the settings were not applied\n";
      return kExitFailed;
  }
  return kExitFailed;
}

}  // namespace orva::cli
