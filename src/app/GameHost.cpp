#include "app/GameHost.h"

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Snapshot.h"

namespace fc {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kLongestFrame = 0.1;  // a stalled machine does not jump the game ahead

}  // namespace

GameHost::GameHost(std::string firstScreenSet, double frameRate)
    : firstScreenSet_(std::move(firstScreenSet)), frameSeconds_(frameRate > 0 ? 1.0 / frameRate : 1.0 / 60) {}

GameHost::~GameHost() { Stop(); }

bool GameHost::Start() {
  auto ready = started_.get_future();
  thread_ = std::thread([this] { Loop(); });
  if (ready.get()) return true;
  Stop();
  return false;
}

void GameHost::Stop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  queueChanged_.notify_all();
  viewChanged_.notify_all();  // long polls answer at once
  if (thread_.joinable()) thread_.join();
}

std::future<GameHost::Answer> GameHost::Submit(Event event) {
  Pending pending{std::move(event), {}};
  auto future = pending.answer.get_future();
  {
    std::lock_guard lock(mutex_);
    if (finished_ || stop_) {
      pending.answer.set_value({{DriverStatus::Disabled, "the game has ended"}, view_.version});
      return future;
    }
    queue_.push_back(std::move(pending));
  }
  queueChanged_.notify_all();
  return future;
}

GameHost::View GameHost::WaitView(uint64_t since, std::chrono::milliseconds timeout, const std::atomic<bool>* release) {
  std::unique_lock lock(mutex_);
  // A page that knows a newer version than this run has (the program was
  // started again) gets the newest view at once.
  if (since > view_.version) return view_;
  viewChanged_.wait_for(lock, timeout, [&] {
    return view_.version > since || stop_ || finished_ || (release && release->load());
  });
  return view_;
}

void GameHost::WakeWaiters() {
  // Taking the lock orders the caller's release before the waiters' check.
  { std::lock_guard lock(mutex_); }
  viewChanged_.notify_all();
}

GameHost::View GameHost::LatestView() {
  std::lock_guard lock(mutex_);
  return view_;
}

bool GameHost::finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

uint64_t GameHost::Publish() {
  std::string body = SnapshotJson(*Runtime::Current());
  std::lock_guard lock(mutex_);
  if (body != lastBody_ || !view_.json) {
    uint64_t version = view_.version + 1;
    auto json = std::make_shared<std::string>();
    json->reserve(body.size() + 32);
    *json += "{\"version\":";
    *json += std::to_string(version);
    *json += ",\"view\":";
    *json += body;
    *json += '}';
    view_ = {version, std::move(json)};
    lastBody_ = std::move(body);
    viewChanged_.notify_all();
  }
  return view_.version;
}

void GameHost::Loop() {
  Runtime runtime;
  Driver driver(runtime);
  if (!runtime.LoadScreenSet(firstScreenSet_)) {
    started_.set_value(false);
    return;
  }
  Publish();
  started_.set_value(true);
  auto lastFrame = Clock::now();
  auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds_));
  for (;;) {
    std::deque<Pending> events;
    {
      std::unique_lock lock(mutex_);
      queueChanged_.wait_until(lock, lastFrame + frameLength, [&] { return stop_ || !queue_.empty(); });
      if (stop_) break;
      events.swap(queue_);
    }
    for (auto& pending : events) {
      DriverResult result;
      try {
        result = driver.Apply(pending.event.kind, pending.event.node, pending.event.value);
      } catch (const std::exception& e) {
        Log::Write(std::string("event: ") + e.what());
        result = {DriverStatus::BadValue, e.what()};
      }
      pending.answer.set_value({result, Publish()});
    }
    if (!events.empty()) Log::Flush();  // the lines of an event go out together
    auto now = Clock::now();
    if (now - lastFrame >= frameLength) {
      double dt = std::chrono::duration<double>(now - lastFrame).count();
      lastFrame = now;
      try {
        runtime.Frame(dt < kLongestFrame ? dt : kLongestFrame);
      } catch (const std::exception& e) {
        Log::Write(std::string("frame: ") + e.what());
      }
      Publish();
    }
    if (runtime.quitRequested()) break;
  }
  // Quitting: the last view says so; events from now on are refused.
  Publish();
  std::deque<Pending> left;
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
    left.swap(queue_);
  }
  for (auto& pending : left) pending.answer.set_value({{DriverStatus::Disabled, "the game has ended"}, 0});
  viewChanged_.notify_all();
}

}  // namespace fc
