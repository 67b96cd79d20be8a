/*
 * Runs the `macros` command on the PC macro library file. runMacros peels off an optional leading
 * --library FILE, then usageFault checks the subcommand, its arity and every N against
 * kSubcommands, all before any file is touched. Next it resolves the library path, refuses a bad
 * export target, and locks the file only for subcommands that change it. Finally CheckPCMacro
 * loads the library and runSubcommand does the work, with describe and exitCodeOf turning each
 * result into a message and an exit status.
 */
#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"
#include "cli/WriteSupport.h"
#include "core/io/FileIo.h"
#include "core/io/FileLock.h"
#include "core/macros/KeyTableNames.h"
#include "core/macros/MacroLibrary.h"
#include "core/skin/OrgSettings.h"

namespace orva::cli {

namespace {

const char* kMacrosUsage =
    "usage: orvactl macros [--library FILE] list | show N | new NAME | rename N NAME | delete N |\n"
    "                      export N OUT | import IN | export-all OUT | import-all IN\n";

// Each subcommand with the arguments it takes; N is a macro number.
struct Subcommand {
  std::string_view name;
  std::vector<std::string_view> params;
};
// usageFault reads arity and argument kinds from this table, and runSubcommand indexes args by the
// same positions, so a subcommand added here also needs a branch there.
const Subcommand kSubcommands[] = {
    {"list", {}},
    {"show", {"N"}},
    {"new", {"NAME"}},
    {"rename", {"N", "NAME"}},
    {"delete", {"N"}},
    {"export", {"N", "OUT"}},
    {"import", {"IN"}},
    {"export-all", {"OUT"}},
    {"import-all", {"IN"}},
};

// Turns a library status into the text printed after "orvactl: macros: "; the file-related
// statuses carry the library's own fileError text, and the final return covers a value outside the
// listed cases.
std::string describe(const MacroLibraryResult& r) {
  switch (r.status) {
    case MacroLibraryStatus::Done: return "done";
    case MacroLibraryStatus::NothingSelected: return "there is no macro with that number";
    case MacroLibraryStatus::LibraryFull: return "the library is full";
    case MacroLibraryStatus::AlreadyExists: return "This macro already exists";
    case MacroLibraryStatus::InvalidName:
      return "a name is 1 to 16 characters of UTF-8 text (most count one, emoji two) without control characters "
             "such as a newline";
    case MacroLibraryStatus::NotAMacro: return "not a macro export: " + r.fileError;
    case MacroLibraryStatus::NotALibrary: return "not a macro library: " + r.fileError;
    case MacroLibraryStatus::NotLoaded: return "the library was not loaded, so it is left alone: " + r.fileError;
    case MacroLibraryStatus::ReadFailed: return r.fileError;
    case MacroLibraryStatus::WriteFailed: return r.fileError + " (the library is unchanged)";
    case MacroLibraryStatus::ChangedOnDisk: return r.fileError + " (the library is unchanged)";
  }
  return "failed";
}

// Refusals of what the user gave are bad input (2); the rest is an operation
// that failed (1).
int exitCodeOf(MacroLibraryStatus status) {
  switch (status) {
    case MacroLibraryStatus::Done: return kExitDone;
    case MacroLibraryStatus::NothingSelected:
    case MacroLibraryStatus::AlreadyExists:
    case MacroLibraryStatus::InvalidName:
    case MacroLibraryStatus::NotAMacro:
    case MacroLibraryStatus::NotALibrary: return kExitUsage;
    case MacroLibraryStatus::LibraryFull:
    case MacroLibraryStatus::NotLoaded:
    case MacroLibraryStatus::ReadFailed:
    case MacroLibraryStatus::WriteFailed:
    case MacroLibraryStatus::ChangedOnDisk: return kExitFailed;
  }
  return kExitFailed;
}

// N as the user counts (1-based) → record index.
std::optional<int> macroNumber(const std::string& text) {
  // Accepts only decimal digits filling the whole text with a value of at least 1: "3" gives index
  // 2, while "0", "3x", "+3", "" and values beyond int's range give nothing.
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 1) return std::nullopt;
  return n - 1;
}

// What is wrong with the subcommand line `args` (the subcommand first); empty when nothing.
std::string usageFault(const std::vector<std::string>& args) {
  if (args.empty()) return "a subcommand is missing";
  const auto sub = std::ranges::find(kSubcommands, args[0], &Subcommand::name);
  if (sub == std::end(kSubcommands)) return "unknown subcommand '" + args[0] + "'";
  const std::size_t given = args.size() - 1;
  // Example: "rename 2" has given = 1, fewer than the two params, so the reply names params[1] as
  // "rename needs NAME"; "delete 2 x" has given = 2 and reports args[2], the first surplus word.
  if (given < sub->params.size()) return args[0] + " needs " + std::string(sub->params[given]);
  if (given > sub->params.size()) return "unexpected argument '" + args[sub->params.size() + 1] + "' after " + args[0];
  for (std::size_t i = 0; i < given; ++i) {
    // Only N arguments are checked here; NAME, IN and OUT pass through as text and are left to the
    // library calls and the export checks.
    if (sub->params[i] == "N" && !macroNumber(args[i + 1])) {
      return args[i + 1] + " is not a macro number; they count from 1 as list shows them";
    }
  }
  return {};
}

// Only these subcommands take the file lock in runMacros; list, show and both exports read the
// library unlocked.
bool changesLibrary(const std::string& sub) {
  return sub == "new" || sub == "rename" || sub == "delete" || sub == "import" || sub == "import-all";
}

std::string repetitionText(const MacroOptions& o) {
  switch (o.repetition) {
    case Repetition::Once: return "once";
    case Repetition::Endless: return "until stopped";
    case Repetition::Times: return std::to_string(o.repeatCount) + (o.repeatCount == 1 ? " time" : " times");
  }
  return "once";
}

void showMacro(CommandContext& ctx, const MacroLibrary& library, int index) {
  const MacroRecord& record = library.record(index);
  ctx.out << "name:      " << library.names()[index] << "\n";
  // A record that does not decode is shown with its name and no events, and its stop-mode and
  // repeat lines are left out.
  const auto decoded = DecodeMacro(record.data, keyTableMacroNames());
  if (!decoded) {
    ctx.out << "events:    none\n";
    return;
  }
  ctx.out << "stop mode: " << (decoded->options.stopMode == StopMode::StopOnRelease ? "when released" : "at the end")
          << "\nrepeat:    " << repetitionText(decoded->options) << "\n"
          << "events:    one a line, as the macro page's editor keeps them; the first number is the kind:\n"
          << "           1 pressed, 2 released (the key or button's name and code follow), 0 a delay in ms,\n"
          << "           3/4 a move right/left and 5/6 down/up (FB/FA and the distance), 7 repeat from here,\n"
          << "           8 end of the repeat\n";
  for (const std::string& line : decoded->lines) ctx.out << "  " << line << "\n";
}

MacroLibraryResult runSubcommand(CommandContext& ctx, MacroLibrary& library, const std::vector<std::string>& args) {
  const std::string& sub = args[0];
  // Dereferences without a check because usageFault has already proved args[1] a valid number for
  // every subcommand whose first parameter is N, and this lambda is only called for those.
  const auto number = [&] { return *macroNumber(args[1]); };
  if (sub == "list") {
    const auto names = library.names();
    for (std::size_t i = 0; i < names.size(); ++i) ctx.out << i + 1 << "  " << names[i] << "\n";
    return {};
  }
  if (sub == "show") {
    MacroLibraryResult shown;
    // A number past the end becomes NothingSelected, which runMacros reports with the library's
    // size.
    if (number() < library.size()) {
      showMacro(ctx, library, number());
    } else {
      shown.status = MacroLibraryStatus::NothingSelected;
    }
    return shown;
  }
  if (sub == "new") return library.newMacro(args[1]);
  if (sub == "rename") return library.rename(number(), args[2]);
  if (sub == "delete") return library.remove(number());
  if (sub == "export") return library.exportOne(number(), args[2]);
  if (sub == "import") return library.importOne(args[1]);
  if (sub == "export-all") return library.exportAll(args[1]);
  return library.importAll(args[1]);
}

}  // namespace

// The PC macro library ("Macro.bin" in the program's data folder unless
// --library names another file). The command line is checked whole before
// the library is loaded, so a usage error never creates or reads a file.
int runMacros(CommandContext& ctx) {
  std::vector<std::string> args = ctx.options.args;
  std::string file;
  std::string fault;
  // --library is recognised only as the very first argument; anywhere else it reaches usageFault
  // as an unknown subcommand or a surplus argument.
  if (!args.empty() && args[0] == "--library") {
    if (args.size() < 2 || args[1].empty()) {
      fault = "--library needs a FILE";
    } else {
      file = args[1];
      args.erase(args.begin(), args.begin() + 2);
    }
  }
  if (fault.empty()) fault = usageFault(args);
  if (!fault.empty()) {
    ctx.err << "orvactl: macros: " << fault << "\n" << kMacrosUsage;
    return kExitUsage;
  }
  if (file.empty()) {
    const OrgSettingsResult org = LoadOrgSettings();
    if (!org.settings) {
      ctx.err << "orvactl: " << org.error << "\n";
      return kExitFailed;
    }
    // Without --library the path is built from LoadOrgSettings's result and the app folder; if
    // those settings fail to load, the command ends before any library access.
    file = dataFilePath(*org.settings, ctx.appFolder, kMacroLibraryFileName);
  }

  // An export replaces no file the program or this command needs.
  const bool exporting = args[0] == "export" || args[0] == "export-all";
  if (exporting) {
    // OUT sits at args[2] for "export N OUT" and at args[1] for "export-all OUT", matching their
    // kSubcommands entries.
    const std::string& out = args[0] == "export" ? args[2] : args[1];
    if (sameFile(out, file)) {
      ctx.err << "orvactl: macros: " << out << " is the library itself; write the export elsewhere\n";
      return kExitUsage;
    }
    if (!outputAllowed(ctx, out)) return kExitUsage;
  }

  // A change holds the library from its read to its write, so that the
  // macro numbers given are the ones another program has not moved.
  const LockWait wait = lockWaitNotedOn(ctx.err);
  // held stays in scope until runMacros returns, so a lock taken here spans both the load below
  // and the change made in runSubcommand.
  std::optional<FileLock> held;
  if (changesLibrary(args[0])) {
    std::string error;
    held = FileLock::forChangesOf(file, error, wait);
    if (!held) {
      ctx.err << "orvactl: macros: " << error << " (the library is unchanged)\n";
      return kExitFailed;
    }
  }
  MacroLibrary library(file);
  library.setLockWait(wait);
  // A library that fails to load stops every subcommand: exitCodeOf gives kExitUsage for
  // NotALibrary and kExitFailed for ReadFailed or NotLoaded.
  if (const MacroLibraryResult loaded = library.CheckPCMacro(); !loaded.ok()) {
    ctx.err << "orvactl: macros: " << describe(loaded) << "\n";
    return exitCodeOf(loaded.status);
  }
  const MacroLibraryResult result = runSubcommand(ctx, library, args);
  // NothingSelected gets its own message with the number as typed: "show 5" on a three-macro
  // library prints "there is no macro 5; the library holds 3 macros".
  if (result.status == MacroLibraryStatus::NothingSelected) {
    ctx.err << "orvactl: macros: there is no macro " << args[1] << "; the library holds " << library.size()
            << (library.size() == 1 ? " macro\n" : " macros\n");
  } else if (!result.ok()) {
    ctx.err << "orvactl: macros: " << describe(result) << "\n";
  }
  return exitCodeOf(result.status);
}

}  // namespace orva::cli
