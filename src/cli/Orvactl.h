#pragma once
// orvactl as a function: the command line in, the exit status out, with the
// data folder and the clock of the protocol's waits given by the caller
// (the program passes its data folder and real time; tests a folder of their
// own and a fake clock).

#include <iosfwd>
#include <string>
#include <vector>

#include "core/device/Clock.h"

namespace orva::cli {

struct CliEnvironment {
  std::string appFolder;   // the program's data folder, with its trailing separator
  Clock* clock = nullptr;  // null: real time
  // The signal that asked the command to stop, 0 while none has; null: none
  // will. A stopped command finishes the exchange under way and the closing
  // commands and returns 128 + the signal.
  int (*stopSignal)() = nullptr;
  // Why there is no data folder when `appFolder` is empty: the commands that
  // keep files there refuse with it.
  std::string appFolderError;
};

int runOrvactl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const CliEnvironment& environment);

}  // namespace orva::cli
