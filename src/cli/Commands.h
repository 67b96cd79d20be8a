#pragma once

#include <iosfwd>
#include <string>

#include "cli/DeviceSession.h"

namespace orva::cli {

struct CommandContext {
  DeviceSession& session;
  const CliOptions& options;
  std::ostream& out;
  std::ostream& err;
  const std::string& appFolder;  // the program's data folder (before the settings block's Path)
};

int runDevices(CommandContext& ctx);
int runInfo(CommandContext& ctx);
int runRead(CommandContext& ctx);
int runApply(CommandContext& ctx);
int runWrite(CommandContext& ctx);
int runShow(CommandContext& ctx);
int runSet(CommandContext& ctx);
int runMacros(CommandContext& ctx);
int runBackups(CommandContext& ctx);
int runRestore(CommandContext& ctx);
int runKeyTestCommand(CommandContext& ctx);

}  // namespace orva::cli
