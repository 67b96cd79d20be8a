#include <charconv>
#include <ostream>

#include "cli/Commands.h"
#include "cli/ProgramState.h"
#include "cli/WriteSupport.h"
#include "core/session/CycleOutcomes.h"

namespace orva::cli {

namespace {

// The arguments of apply and write: [--force] IMAGE.
struct ImageArgs {
  std::string image;
  bool force = false;
};

std::optional<ImageArgs> imageArgs(CommandContext& ctx, const char* command) {
  ImageArgs args;
  for (const std::string& a : ctx.options.args) {
    if (a == "--force") {
      args.force = true;
    } else if (args.image.empty() && !a.starts_with("--")) {
      args.image = a;
    } else {
      args.image.clear();
      break;
    }
  }
  if (args.image.empty()) {
    ctx.err << "orvactl: " << command << " needs exactly one IMAGE file (and may take --force)\n";
    return std::nullopt;
  }
  return args;
}

// The image file read over the image, refused when it is no image or is for
// another model (unless forced).
std::unique_ptr<ProgramState> stateWithImage(CommandContext& ctx, const ImageArgs& args) {
  auto state = loadProgramState(ctx.err);
  if (!state) return nullptr;
  if (!readImageFile(*state, args.image, ctx.err) || !imageForThisMouse(*state, args.force, ctx.err)) return nullptr;
  return state;
}

// What a whole-image write came to, said as orvactl says it.
int reportWrite(CommandContext& ctx, const WriteResult& result) {
  noteRepairs(ctx, result.repaired);
  if (result.backup) ctx.err << "orvactl: what the mouse held is kept in " << result.backup->file.string() << "\n";
  if (result.outcome == WriteOutcome::Verified && result.closed) {
    ctx.out << "wrote and verified " << kImageSize << " bytes"
            << (result.repairPasses ? " after " + std::to_string(result.repairPasses) + " repair pass(es)" : "")
            << "\n";
    return kExitDone;
  }
  // The files were checked before (FileUnreadable, ForeignImage have no words here).
  if (const std::string reason = writeFailureReason(result); !reason.empty()) ctx.err << "orvactl: " << reason << "\n";
  return kExitFailed;
}

}  // namespace

// apply [--force] IMAGE: the image's settings written as the Apply button
// writes them (bytes 0..254, sections checked and sealed).
int runApply(CommandContext& ctx) {
  const auto args = imageArgs(ctx, "apply");
  if (!args) return kExitUsage;
  const auto state = stateWithImage(ctx, *args);
  if (!state) return kExitUsage;
  noteRepairs(ctx, TakeInImage(state->params, true));
  if (!ctx.session.openMouse(ctx.err)) return kExitFailed;
  return reportApply(ctx, DownloadParameter(state->params, ctx.session.device()));
}

// write [--force] IMAGE: the whole image written and verified by reading it
// back, as Load Profile does, after keeping what the mouse held.
int runWrite(CommandContext& ctx) {
  const auto args = imageArgs(ctx, "write");
  if (!args) return kExitUsage;
  const auto state = stateWithImage(ctx, *args);
  if (!state) return kExitUsage;
  if (!ctx.session.openMouse(ctx.err)) return kExitFailed;
  const ImageBackups backups = imageBackups(*state, ctx.appFolder);
  return reportWrite(ctx, MemoToDataBuf_OnClick(state->params, ctx.session.device(), &backups));
}

// restore N: backup N (1 = the newest, as `backups` lists them) written back
// whole and verified; what the mouse held first becomes the newest backup.
int runRestore(CommandContext& ctx) {
  int number = 0;
  const std::string text = ctx.options.args.size() == 1 ? ctx.options.args[0] : "";
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || number < 1) {
    ctx.err << "orvactl: restore needs the number N of a backup, as `orvactl backups` lists them (1 = newest)\n";
    return kExitUsage;
  }
  const auto state = loadProgramState(ctx.err);
  if (!state) return kExitFailed;
  const ImageBackups backups = imageBackups(*state, ctx.appFolder);
  std::string error;
  const auto image = backups.load(number, error);
  if (!image) {
    ctx.err << "orvactl: " << error << "\n";
    return kExitUsage;
  }
  state->params.DataBuf = *image;
  if (!ctx.session.openMouse(ctx.err)) return kExitFailed;
  return reportWrite(ctx, MemoToDataBuf_OnClick(state->params, ctx.session.device(), &backups));
}

}  // namespace orva::cli
