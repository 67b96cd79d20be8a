/*
 * Keeps the first SIGTERM or SIGINT in a flag that `stopSignal` reads, so callers can stop between
 * exchanges; a second signal ends the process at once with 128 plus its number.
 */
#include "cli/StopSignals.h"

#include <unistd.h>

#include <csignal>

namespace orva::cli {
namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void onStopSignal(int signal) {
  if (caught != 0) _exit(128 + signal);
  caught = signal;
}

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART resumes system calls the signal interrupted instead of failing them with EINTR, so
  // an exchange under way is not cut short.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int stopSignal() { return caught; }

}  // namespace orva::cli
