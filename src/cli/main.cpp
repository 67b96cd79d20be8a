// orvactl: the command-line companion of orva-config.
#include <iostream>
#include <string>
#include <vector>

#include "cli/Orvactl.h"
#include "cli/StopSignals.h"
#include "platform/AppFolder.h"

int main(int argc, char** argv) {
  orva::cli::catchStopSignals();
  return orva::cli::runOrvactl(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                               {orva::AppFolder(), nullptr, orva::cli::stopSignal});
}
