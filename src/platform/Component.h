#pragma once
// Base class of everything attached to a node: game records (footballers,
// clubs), screen behaviours and widgets. The runtime calls the hooks.
#include <string>

namespace fc {

class Node;

class Component {
 public:
  virtual ~Component() = default;

  Node* node() const { return node_; }

  // Called once, when the component's screen set starts (or when it is added
  // to a node that is already running).
  virtual void Awake() {}
  // Called once, after every Awake of the screen set, before the first Update.
  virtual void Start() {}
  // Called each time the component's node becomes shown (the show handler).
  virtual void OnShow() {}
  // Called each time the component's node becomes hidden.
  virtual void OnHide() {}
  // Called every frame with the frame's time in seconds.
  virtual void Update(double /*dt*/) {}
  // Called at every fixed step.
  virtual void FixedUpdate() {}

 private:
  friend class Node;
  Node* node_ = nullptr;
};

}  // namespace fc
