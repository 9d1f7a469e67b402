#include "platform/Routine.h"

#include <exception>

namespace fc {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "unknown error";
  }
  if (error.empty()) error = "error";
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Resume() {
  if (done()) return false;
  auto& p = handle_.promise();
  p.waitFrame = false;
  p.waitSeconds = 0;
  p.waitUntil = nullptr;
  // The routine may start others, which can move this Routine object (the
  // runtime's list grows): only the frame's handle is used after resuming.
  const Handle handle = handle_;
  handle.resume();
  return !handle.done();
}

bool Routine::WaitOver(double dt) {
  if (done()) return false;
  auto& p = handle_.promise();
  if (p.waitUntil) return p.waitUntil();
  if (p.waitSeconds > 0) {
    p.waitSeconds -= dt;
    return p.waitSeconds <= 1e-9;
  }
  return true;  // a frame wait, or no wait at all
}

const std::string& Routine::error() const {
  static const std::string none;
  return handle_ ? handle_.promise().error : none;
}

}  // namespace fc
