#include "cli/Orvactl.h"

#include <algorithm>
#include <csignal>
#include <map>
#include <ostream>

#include "cli/Commands.h"
#include "cli/DeviceSession.h"
#include "cli/Options.h"

namespace orva::cli {
namespace {

// Whether a path the command would read or replace is given empty: bad
// usage, refused before anything runs (an empty path names no file, and
// each command would take it differently).
bool emptyPathGiven(const CliOptions& options) {
  const std::vector<std::string>& a = options.args;
  const auto emptyAt = [&](std::size_t i) { return i < a.size() && a[i].empty(); };
  const std::string& c = options.command;
  if (c == "show" || c == "read" || c == "apply" || c == "write") {
    return std::ranges::any_of(a, [](const std::string& arg) { return arg.empty(); });
  }
  for (std::size_t i = 0; i + 1 < a.size(); ++i) {
    if ((c == "set" && a[i] == "--image") || (c == "macros" && a[i] == "--library")) {
      if (a[i + 1].empty()) return true;
    }
  }
  if (c != "macros") return false;
  // The subcommand's files: export N OUT, import IN, export-all OUT, import-all IN.
  const std::size_t sub = !a.empty() && a[0] == "--library" ? 2 : 0;
  if (sub >= a.size()) return false;
  if (a[sub] == "export") return emptyAt(sub + 2);
  if (a[sub] == "import" || a[sub] == "export-all" || a[sub] == "import-all") return emptyAt(sub + 1);
  return false;
}

// The commands that keep or read files of the data folder (the macro
// library, the gun key scripts, the backups).
bool usesDataFolder(const std::string& command) {
  return command != "devices" && command != "info" && command != "read" && command != "apply" &&
         command != "keytest";
}

std::string signalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    default: return "signal " + std::to_string(signal);
  }
}

}  // namespace

int runOrvactl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const CliEnvironment& environment) {
  const ParsedOptions parsed = parseOptions(args);
  if (!parsed.options) {
    if (parsed.error.empty()) {
      out << usageText();
      return kExitDone;
    }
    err << "orvactl: " << parsed.error << "\n" << usageText();
    return kExitUsage;
  }
  const CliOptions& options = *parsed.options;

  static const std::map<std::string, int (*)(CommandContext&)> commands = {
      {"devices", runDevices}, {"info", runInfo},         {"read", runRead},   {"apply", runApply},
      {"write", runWrite},     {"show", runShow},         {"macros", runMacros}, {"backups", runBackups},
      {"restore", runRestore}, {"set", runSet},           {"keytest", runKeyTestCommand},
  };
  // The desktop's pointer settings: no mouse, no device, no memory file.
  if (options.command == "pointer") return runPointer(options.args, out, err);
  const auto command = commands.find(options.command);
  if (command == commands.end()) {
    err << "orvactl: unknown command '" << options.command << "'\n" << usageText();
    return kExitUsage;
  }
  if (emptyPathGiven(options)) {
    err << "orvactl: " << options.command << ": an empty path names no file\n";
    return kExitUsage;
  }

  if (environment.appFolder.empty() && usesDataFolder(options.command)) {
    err << "orvactl: " << options.command << ": " << environment.appFolderError << "\n";
    return kExitFailed;
  }

  // Whether the command saw a stop: one asked after its work was done
  // changes nothing, so the exit status always says what happened. (Made
  // before the session, whose device asks it.)
  bool stopSeen = false;
  int exitCode = kExitDone;
  auto session = DeviceSession::create(options, environment.clock, err, exitCode);
  if (!session) return exitCode;
  const auto stopSignal = environment.stopSignal;
  if (stopSignal) {
    session->device().setStopRequest([stopSignal, &stopSeen] { return stopSeen = stopSeen || stopSignal() != 0; });
  }
  CommandContext ctx{*session, options, out, err, environment.appFolder};
  exitCode = command->second(ctx);
  if (!session->finish(err) && exitCode == kExitDone) exitCode = kExitFailed;
  if (const int signal = stopSignal && stopSeen ? stopSignal() : 0; signal != 0) {
    err << "orvactl: stopped by " << signalName(signal) << " once the exchange under way and the closing "
        << "commands were done\n";
    return 128 + signal;
  }
  return exitCode;
}

}  // namespace orva::cli
