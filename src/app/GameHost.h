#pragma once
// The game thread: it alone owns every game object. It runs the frames,
// applies the queued input events through the driver and publishes a new
// view with a version number after every change. Other threads only queue
// events and read published views: the whole view, or what changed since a
// version the reader holds (while that version is among the recent ones).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/ViewState.h"
#include "platform/Driver.h"

namespace fc {

class GameHost {
 public:
  struct Event {
    std::string kind;
    uint64_t node = 0;
    nlohmann::json value;
  };
  struct Answer {
    DriverResult result;
    uint64_t version = 0;  // the view that shows the event's effect
    bool changed = false;  // whether the event changed the view
  };
  struct View {
    uint64_t version = 0;
    // {"version":V,"view":{...}}, or a change view (see ViewState.h)
    std::shared_ptr<const std::string> json;
  };
  // How many recent views are kept to answer with their changes.
  static constexpr size_t kKeptViews = 64;

  // `firstScreenSet` opens when the thread starts; `frameRate` frames a second.
  explicit GameHost(std::string firstScreenSet, double frameRate = 60);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Starts the game thread; false when the first screen set cannot open.
  bool Start();
  // Ends the game thread (it finishes its current step first).
  void Stop();

  // From any thread: queues an event; the answer comes once it is applied.
  std::future<Answer> Submit(Event event);
  // From any thread: the newest view once its version is above `since`, or
  // the newest one after `timeout`. It is the change since `since` when that
  // version is one of the kept ones, else the whole view. It answers at once
  // when `*release` turns true (followed by WakeWaiters).
  View WaitView(uint64_t since, std::chrono::milliseconds timeout, const std::atomic<bool>* release = nullptr);
  void WakeWaiters();
  // The newest whole view.
  View LatestView();
  // True once the game has quit (its last view is published).
  bool finished() const;

 private:
  struct Pending {
    Event event;
    std::promise<Answer> answer;
  };
  void Loop();
  uint64_t Publish();
  // The newest whole view; the lock is held on entry and on return.
  View FullView(std::unique_lock<std::mutex>& lock);

  std::string firstScreenSet_;
  double frameSeconds_;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::condition_variable queueChanged_;
  std::condition_variable viewChanged_;
  std::deque<Pending> queue_;
  struct Published {
    uint64_t version = 0;
    std::shared_ptr<const ViewState> state;
  };
  std::deque<Published> history_;  // oldest first; the back is the newest
  View full_;                      // the newest whole view, made when first asked for
  bool stop_ = false;
  bool finished_ = false;
  std::promise<bool> started_;
};

}  // namespace fc
