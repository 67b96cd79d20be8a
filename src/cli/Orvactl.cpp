#include "cli/Orvactl.h"

#include <map>
#include <ostream>

#include "cli/Commands.h"
#include "cli/DeviceSession.h"
#include "cli/Options.h"

namespace orva::cli {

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
      {"restore", runRestore}, {"set", runSet},
  };
  const auto command = commands.find(options.command);
  if (command == commands.end()) {
    err << "orvactl: unknown command '" << options.command << "'\n" << usageText();
    return kExitUsage;
  }

  int exitCode = kExitDone;
  auto session = DeviceSession::create(options, environment.clock, err, exitCode);
  if (!session) return exitCode;
  CommandContext ctx{*session, options, out, err, environment.appFolder};
  exitCode = command->second(ctx);
  if (!session->finish(err) && exitCode == kExitDone) exitCode = kExitFailed;
  return exitCode;
}

}  // namespace orva::cli
