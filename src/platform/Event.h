#pragma once
// A widget's event (a click, a new value): listeners from the screen set's
// layout stay for the set's life; listeners added at run time can be removed
// one by one or all together. Arguments are captured by the listener itself,
// e.g. `button->onClick.AddListener([this, i] { SelectDay(i); });`.
#include <functional>
#include <vector>

namespace fc {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = int;

  // A listener of the layout: RemoveAllListeners leaves it in place.
  void AddPersistentListener(Listener listener) { persistent_.push_back(std::move(listener)); }
  // A run-time listener; the returned id removes it again.
  Id AddListener(Listener listener) {
    runtime_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(Id id) {
    std::erase_if(runtime_, [id](const auto& entry) { return entry.id == id; });
  }
  void RemoveAllListeners() { runtime_.clear(); }
  int ListenerCount() const { return static_cast<int>(persistent_.size() + runtime_.size()); }

  // Calls the layout's listeners, then the run-time ones, in the order added.
  // A listener that adds or removes listeners changes the next call only.
  void Invoke(Args... args) const {
    auto persistent = persistent_;
    auto runtime = runtime_;
    for (const auto& l : persistent) l(args...);
    for (const auto& entry : runtime) entry.listener(args...);
  }

 private:
  struct Entry {
    Id id;
    Listener listener;
  };
  std::vector<Listener> persistent_;
  std::vector<Entry> runtime_;
  Id nextId_ = 1;
};

}  // namespace fc
