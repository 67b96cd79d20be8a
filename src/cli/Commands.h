#pragma once

#include <iosfwd>
#include <string>
#include <vector>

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
// Needs no mouse: run before any device is looked at.
int runPointer(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orva::cli
