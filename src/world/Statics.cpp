#include "world/Statics.h"

#include "calendar/GameDate.h"
#include "platform/Random.h"

namespace fc {

void ResetAllStatics() {
  RandomSource::Reset();
  // Owners of game statics add their resets here, one line each.
  GameDate::Reset();
}

}  // namespace fc
