#pragma once
// Runs the game: the game thread with its first screen set and the web
// server, until the game quits or the process is stopped.
#include "app/Options.h"

namespace fc {

// Returns the process's exit code.
int Serve(const Options& options);

}  // namespace fc
