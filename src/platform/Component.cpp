/*
 * Records each live component's address with a serial number, so that code holding an old pointer
 * can ask whether its object still exists. Routine requests are passed on to the current runtime.
 */
#include "platform/Component.h"

#include <atomic>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Runtime.h"

namespace fc {
namespace {

// Kept per thread, like the nodes: components live on the game thread.
std::unordered_map<const Component*, uint64_t>& LiveComponents() {
  // Each thread has its own map, so Alive returns false for a component created on another thread.
  thread_local std::unordered_map<const Component*, uint64_t> live;
  return live;
}
std::atomic<uint64_t> nextSerial{1};

}  // namespace

Component::Component() : serial_(nextSerial++) { LiveComponents()[this] = serial_; }

// The source's node and its awoken and started flags are not taken over; they keep their defaults.
Component::Component(const Component&) : serial_(nextSerial++) { LiveComponents()[this] = serial_; }

Component::~Component() { LiveComponents().erase(this); }

bool Component::Alive(const Component* component, uint64_t serial) {
  auto it = LiveComponents().find(component);
  // If serial 5 is destroyed and serial 9 reuses its address, a check for 5 fails.
  return it != LiveComponents().end() && it->second == serial;
}

void Component::StartRoutine(Routine routine) {
  Runtime* runtime = Runtime::Current();
  if (!runtime) {
    Log::Write("StartRoutine: no screen runtime is running; the routine does not start");
    return;
  }
  runtime->StartRoutine(this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (Runtime* runtime = Runtime::Current()) runtime->StopRoutines(this);
}

void LogHookError(const char* what, const char* message) { Log::Write(std::string(what) + ": " + message); }

}  // namespace fc
