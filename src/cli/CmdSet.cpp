#include <filesystem>
#include <memory>
#include <ostream>

#include "cli/Commands.h"
#include "core/session/NamedSettings.h"
#include "cli/ProgramState.h"
#include "cli/WriteSupport.h"
#include "core/io/FileIo.h"
#include "core/io/FileLock.h"
#include "core/macros/MacroLibrary.h"

namespace orva::cli {

namespace {

struct SetArgs {
  std::optional<std::string> image;
  std::vector<SettingChange> changes;
};

// The whole command line read before anything is opened: a bad name or
// value is refused while nothing has been touched.
std::optional<SetArgs> setArgs(CommandContext& ctx) {
  SetArgs args;
  const auto& given = ctx.options.args;
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (given[i] == "--image") {
      if (args.image || i + 1 == given.size()) {
        ctx.err << "orvactl: set: --image takes one FILE\n";
        return std::nullopt;
      }
      args.image = given[++i];
      continue;
    }
    auto change = readSettingChange(given[i]);
    if (const auto* why = std::get_if<std::string>(&change)) {
      ctx.err << "orvactl: set: " << *why << "\n";
      return std::nullopt;
    }
    args.changes.push_back(std::get<SettingChange>(std::move(change)));
  }
  if (args.changes.empty()) {
    ctx.err << "orvactl: set needs SETTING=VALUE arguments (and may take --image FILE)\n";
    return std::nullopt;
  }
  return args;
}

// The library `macros` works on, read when a value first names no built-in
// function. A missing library holds no macros and is not created.
LibraryMacroLookup libraryMacros(CommandContext& ctx, const ProgramState& state) {
  auto library = std::make_shared<std::optional<MacroLibrary>>();
  const std::string file = dataFilePath(state.org, ctx.appFolder, kMacroLibraryFileName);
  return [&ctx, library, file](std::string_view name) -> std::optional<MacroRecord> {
    if (!*library) {
      library->emplace(file);
      std::error_code ec;
      if (std::filesystem::exists(file, ec)) {
        if (const MacroLibraryResult loaded = (*library)->CheckPCMacro(); !loaded.ok()) {
          ctx.err << "orvactl: note: the macro library is not used: " << loaded.fileError << "\n";
        }
      }
    }
    const auto names = (*library)->names();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return (*library)->record(static_cast<int>(i));
    }
    return std::nullopt;
  };
}

// Whether the profile file can be written, known before anything else is
// done. False with a message (bad usage).
bool writableProfileFile(CommandContext& ctx, const std::string& file) {
  if (!outputAllowed(ctx, file)) return false;
  std::string error;
  if (canWriteFile(file, error)) return true;
  ctx.err << "orvactl: " << error << "\n";
  return false;
}

// The profile file as show takes it in (sections checked), or default image
// 1 when it does not exist yet. False with a message (bad input).
bool takeInProfileFile(CommandContext& ctx, ProgramState& state, const std::string& file) {
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    if (!readImageFile(state, file, ctx.err)) return false;
    noteRepairs(ctx, TakeInImage(state.params, true));
  }
  return true;
}

}  // namespace

// set [--image FILE] SETTING=VALUE ...: the settings changed in order, each
// against the working copy as the earlier ones left it, then written as
// Apply writes them: to the mouse (after the identity check and a full
// read), or into FILE without touching the mouse.
int runSet(CommandContext& ctx) {
  const auto args = setArgs(ctx);
  if (!args) return kExitUsage;
  if (args->image && !writableProfileFile(ctx, *args->image)) return kExitUsage;
  const auto state = loadProgramState(ctx.err);
  if (!state) return kExitFailed;
  // The profile is held from its read to its write: another program's
  // change meanwhile would otherwise be written over.
  std::optional<FileLock> held;
  if (args->image) {
    std::string error;
    held = FileLock::forChangesOf(*args->image, error, lockWaitNotedOn(ctx.err));
    if (!held) {
      ctx.err << "orvactl: " << error << "; nothing was written\n";
      return kExitFailed;
    }
    if (!takeInProfileFile(ctx, *state, *args->image)) return kExitUsage;
  } else {
    if (!ctx.session.openMouse(ctx.err)) return kExitFailed;
    // A full read: the macro slots must be known to choose one and to write
    // only the one that changes.
    const auto read = readAcceptedMouse(ctx.session.device(), *state, /*full=*/true, ctx.err);
    if (!read) return kExitFailed;
    noteRepairs(ctx, read->repaired);
  }

  const SettingsContext context{englishKeyNaming(*state, ctx.appFolder), libraryMacros(ctx, *state)};
  for (const SettingChange& change : args->changes) {
    const std::string why = applySettingChange(state->params, change, context);
    if (!why.empty()) {
      ctx.err << "orvactl: set: " << why << "; nothing was written\n";
      return kExitUsage;
    }
  }

  if (!args->image) return reportApply(ctx, DownloadParameter(state->params, ctx.session.device()));
  buildApplyImage(state->params);
  std::string error;
  if (!writeFileAtomically(*args->image, state->params.DataBuf, error)) {
    ctx.err << "orvactl: " << error << "\n";
    return kExitFailed;
  }
  ctx.out << "set " << args->changes.size() << (args->changes.size() == 1 ? " setting" : " settings") << " in "
          << *args->image << "\n";
  return kExitDone;
}

}  // namespace orva::cli
