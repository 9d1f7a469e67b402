#pragma once
// A node template: a named recipe that builds a node tree with its
// components. Instantiate makes a fresh copy under a parent; in a running
// screen set the copy's hooks run once it is complete.
#include <functional>
#include <string>

namespace fc {

class Node;

class NodeTemplate {
 public:
  using Builder = std::function<void(Node& node)>;
  NodeTemplate() = default;
  NodeTemplate(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  // Builds a new node named after the template as the last child of parent.
  Node* Instantiate(Node& parent) const;
  const std::string& name() const { return name_; }
  explicit operator bool() const { return static_cast<bool>(build_); }

 private:
  std::string name_;
  Builder build_;
};

}  // namespace fc
