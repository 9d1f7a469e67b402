#pragma once
// Reads an input event from the body of a POST /api/event: one flat JSON
// object {"node": id, "kind": "press"|..., "value": ...}. Anything else is
// refused with its reason before a value is built.
#include <string>

#include "app/GameHost.h"

namespace fc {

// True with `event` filled in, else false with `error` saying why.
bool ReadEvent(const std::string& text, GameHost::Event& event, std::string& error);

}  // namespace fc
