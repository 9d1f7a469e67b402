#pragma once
// The penalty order request shares its screen with the free-kick order.
#include "career/SetPieceOrderInterface.h"
