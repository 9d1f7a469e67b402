#pragma once
// A routine that continues over several frames (a C++20 coroutine): it waits
// with `co_await NextFrame()`, `co_await WaitForSeconds(s)` or
// `co_await WaitUntil(test)`. Components start routines; the runtime resumes them.
#include <coroutine>
#include <functional>
#include <string>
#include <utility>

namespace fc {

class Routine {
 public:
  struct promise_type {
    bool waitFrame = false;
    double waitSeconds = 0;  // still to wait, counted down by frame times
    std::function<bool()> waitUntil;
    std::string error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool done() const { return !handle_ || handle_.done(); }
  // Runs the routine up to its next wait; false once it has ended.
  bool Resume();
  // Called once per frame with the frame's time: true when the routine's
  // wait is over and it should be resumed in this frame.
  bool WaitOver(double dt);
  // The message of an exception that ended the routine, or "".
  const std::string& error() const;

 private:
  Handle handle_;
};

// Resumes on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitFrame = true; }
  void await_resume() const noexcept {}
};

// Resumes on the first frame by which at least `seconds` of frame time have
// passed since the wait began (never in the frame that began it).
struct WaitForSeconds {
  double seconds;
  explicit WaitForSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = seconds > 0 ? seconds : 1e-12; }
  void await_resume() const noexcept {}
};

// Resumes on the first later frame at which `test` is true.
struct WaitUntil {
  std::function<bool()> test;
  explicit WaitUntil(std::function<bool()> t) : test(std::move(t)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().waitUntil = std::move(test); }
  void await_resume() const noexcept {}
};

}  // namespace fc
