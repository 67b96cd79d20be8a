// orvactl: the command-line companion of orva-config.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/Orvactl.h"
#include "cli/StopSignals.h"
#include "platform/AppFolder.h"

// Signal handling is installed before anything else, so a stop during startup is already recorded.
// A missing app folder is passed on as an empty string together with its error text.
int main(int argc, char** argv) {
  orva::cli::catchStopSignals();
  std::string folderError;
  const std::optional<std::string> folder = orva::AppFolder(folderError);
  return orva::cli::runOrvactl(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                               {folder.value_or(std::string()), nullptr, orva::cli::stopSignal, folderError});
}
