#include "footballer/AttributeGrowth.h"

#include <string>

#include "platform/Log.h"

void AttributeGrowth::Refuse(int potential) {
  fc::Log::Write("AttributeGrowth: gain refused for potential " + std::to_string(potential));
}
