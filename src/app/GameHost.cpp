#include "app/GameHost.h"

#include <vector>

#include "platform/Log.h"
#include "platform/Runtime.h"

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
      pending.answer.set_value({{DriverStatus::Disabled, "the game has ended"},
                                history_.empty() ? 0 : history_.back().version});
      return future;
    }
    queue_.push_back(std::move(pending));
  }
  queueChanged_.notify_all();
  return future;
}

GameHost::View GameHost::WaitView(uint64_t since, std::chrono::milliseconds timeout,
                                  const std::atomic<bool>* release) {
  std::unique_lock lock(mutex_);
  auto newest = [&] { return history_.empty() ? 0 : history_.back().version; };
  // A page that knows a newer version than this run has (the program was
  // started again) gets the newest view at once.
  if (since <= newest())
    viewChanged_.wait_for(lock, timeout, [&] {
      return newest() > since || stop_ || finished_ || (release && release->load());
    });
  if (history_.empty()) return {};
  const Published& now = history_.back();
  if (since > 0 && since < now.version) {
    for (const Published& kept : history_) {
      if (kept.version != since) continue;
      auto from = kept.state;
      auto to = now.state;
      uint64_t version = now.version;
      lock.unlock();
      return {version, std::make_shared<const std::string>(to->ChangeJson(*from, since, version))};
    }
  }
  return FullView(lock);
}

void GameHost::WakeWaiters() {
  // Taking the lock orders the caller's release before the waiters' check.
  { std::lock_guard lock(mutex_); }
  viewChanged_.notify_all();
}

GameHost::View GameHost::LatestView() {
  std::unique_lock lock(mutex_);
  if (history_.empty()) return {};
  return FullView(lock);
}

GameHost::View GameHost::FullView(std::unique_lock<std::mutex>& lock) {
  const Published now = history_.back();
  if (full_.version == now.version && full_.json) return full_;
  lock.unlock();
  View view{now.version, std::make_shared<const std::string>(now.state->FullJson(now.version))};
  lock.lock();
  if (full_.version < view.version) full_ = view;
  return view;
}

bool GameHost::finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

uint64_t GameHost::Publish() {
  // Only the game thread changes the history, so its back can be read
  // without the lock here.
  const ViewState* previous = history_.empty() ? nullptr : history_.back().state.get();
  auto state = ViewState::Capture(*Runtime::Current(), previous);
  std::lock_guard lock(mutex_);
  if (!previous || !state->SameAs(*previous)) {
    uint64_t version = history_.empty() ? 1 : history_.back().version + 1;
    history_.push_back({version, std::move(state)});
    if (history_.size() > kKeptViews) history_.pop_front();
    viewChanged_.notify_all();
  }
  return history_.back().version;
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
    const uint64_t before = history_.empty() ? 0 : history_.back().version;
    std::vector<DriverResult> results;
    for (auto& pending : events) {
      DriverResult result;
      try {
        result = driver.Apply(pending.event.kind, pending.event.node, pending.event.value);
      } catch (const std::exception& e) {
        Log::Write(std::string("event: ") + e.what());
        result = {DriverStatus::BadValue, e.what()};
      }
      results.push_back(std::move(result));
    }
    // Events bring the next frame forward: the screens draw much of what an
    // event changed in their frame update, so the view an event is answered
    // with is the one its own frame produces, not the one a tick later.
    auto now = Clock::now();
    if (!events.empty() || now - lastFrame >= frameLength) {
      double dt = std::chrono::duration<double>(now - lastFrame).count();
      lastFrame = now;
      try {
        runtime.Frame(dt < kLongestFrame ? dt : kLongestFrame);
      } catch (const std::exception& e) {
        Log::Write(std::string("frame: ") + e.what());
      }
      const uint64_t after = Publish();
      for (size_t i = 0; i < events.size(); ++i) events[i].answer.set_value({results[i], after, after > before});
    }
    if (!events.empty()) Log::Flush();  // the lines of an event go out together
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
