#include <ostream>

#include "cli/Commands.h"
#include "cli/ProgramState.h"

namespace orva::cli {

// backups: the images the mouse held before each whole-image write, newest
// first, numbered as restore takes them.
int runBackups(CommandContext& ctx) {
  if (!ctx.options.args.empty()) {
    ctx.err << "orvactl: backups takes no arguments\n";
    return kExitUsage;
  }
  const auto state = loadProgramState(ctx.err);
  if (!state) return kExitFailed;
  const ImageBackups backups = imageBackups(*state, ctx.appFolder);
  const std::vector<ImageBackup> all = backups.list();
  if (all.empty()) ctx.err << "orvactl: no backups yet in " << backups.folder().string() << "\n";
  for (std::size_t i = 0; i < all.size(); ++i) {
    ctx.out << i + 1 << "  " << all[i].taken << "  " << all[i].file.string() << "\n";
  }
  return kExitDone;
}

}  // namespace orva::cli
