#pragma once
// The free-kick order request shares its screen with the penalty order.
#include "career/SetPieceOrderInterface.h"
