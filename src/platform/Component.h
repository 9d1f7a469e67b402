#pragma once
// Base class of everything attached to a node: game records (footballers,
// clubs), screen behaviours and widgets. The runtime calls the hooks.
#include <cstdint>
#include <exception>
#include <string>

namespace fc {

class Node;
class Routine;
class Widget;

class Component {
 public:
  Component();
  // A copy is a new component of its own: it belongs to no node until it is
  // attached, and gets its own hooks.
  Component(const Component& other);
  // Assigning copies the record's fields only; the component keeps its node.
  Component& operator=(const Component&) { return *this; }
  virtual ~Component();

  Node* node() const { return node_; }
  // This component as a widget the page draws, or nullptr (cheaper than a
  // cast, for the views that look at every component).
  virtual const Widget* AsWidget() const { return nullptr; }

  // Called once, when the component's node is first shown in a running
  // screen set (at the set's start-up for nodes shown then).
  virtual void Awake() {}
  // Called once, after Awake, before the component's first frame update.
  virtual void Start() {}
  // Called each time the component's node becomes shown (the show handler).
  virtual void OnShow() {}
  // Called each time the component's node becomes hidden, and when a shown
  // node is destroyed.
  virtual void OnHide() {}
  // Called every frame, while shown, with the frame's time in seconds.
  virtual void Update(double /*dt*/) {}
  // Called at every fixed step, while shown.
  virtual void FixedUpdate() {}

  // Runs a routine over several frames (it starts at once, up to its first
  // wait). It stops when this component goes or its node is hidden.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // True while the component exists; `serial` tells a reused address apart.
  static bool Alive(const Component* component, uint64_t serial);
  uint64_t serial() const { return serial_; }
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class Node;
  friend class Runtime;
  Node* node_ = nullptr;
  uint64_t serial_ = 0;
  bool awoken_ = false;
  bool started_ = false;
};

// Runs one hook of game code; an exception stops that hook only and its
// message goes to the log.
template <class F>
void RunGuarded(const char* what, F&& f);

void LogHookError(const char* what, const char* message);

template <class F>
void RunGuarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    LogHookError(what, e.what());
  } catch (...) {
    LogHookError(what, "unknown error");
  }
}

}  // namespace fc
