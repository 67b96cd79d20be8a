#pragma once
// SIGTERM and SIGINT end orvactl between two exchanges with the mouse rather
// than in the middle of one: the exchange under way and the closing commands
// finish, then it exits with 128 + the signal. A second signal ends it at once.

namespace orva::cli {

void catchStopSignals();
// The signal that asked orvactl to stop; 0 while none has.
int stopSignal();

}  // namespace orva::cli
