#pragma once
// The one list of resets of the game's shared statics: each owner has a
// Reset() that restores its program-start values, and ResetAllStatics() calls
// them all (tests start every case from there).
namespace fc {

void ResetAllStatics();

}  // namespace fc
