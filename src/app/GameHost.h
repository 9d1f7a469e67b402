#pragma once
// The game thread: it alone owns every game object. It runs the frames,
// applies the queued input events through the driver and publishes a new
// snapshot with a version number after every change. Other threads only
// queue events and read the latest published snapshot.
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
  };
  struct View {
    uint64_t version = 0;
    std::shared_ptr<const std::string> json;  // {"version":V,"view":{...}}
  };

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
  // the newest one after `timeout`, or at once when `*release` turns true
  // (followed by WakeWaiters).
  View WaitView(uint64_t since, std::chrono::milliseconds timeout, const std::atomic<bool>* release = nullptr);
  void WakeWaiters();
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

  std::string firstScreenSet_;
  double frameSeconds_;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::condition_variable queueChanged_;
  std::condition_variable viewChanged_;
  std::deque<Pending> queue_;
  View view_;
  std::string lastBody_;  // game thread only
  bool stop_ = false;
  bool finished_ = false;
  std::promise<bool> started_;
};

}  // namespace fc
