#include "platform/Node.h"

#include <algorithm>

namespace fc {

Node::~Node() {
  // Components may look at their node while they go, so they go first.
  components_.clear();
  children_.clear();
}

Node* Node::AddChild(std::string name) { return AdoptChild(std::make_unique<Node>(std::move(name))); }

Node* Node::AdoptChild(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return children_.back().get();
}

Node* Node::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[index].get();
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    current = current->FindChild(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Node*>(current == this ? nullptr : current);
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::DestroyChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  std::unique_ptr<Node> doomed = std::move(*it);
  children_.erase(it);
}

void Node::Destroy() {
  if (parent_) parent_->DestroyChild(this);
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
  component->node_ = this;
  components_.push_back(std::move(component));
}

void Node::DestroyComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == component; });
  if (it == components_.end()) return;
  std::unique_ptr<Component> doomed = std::move(*it);
  components_.erase(it);
}

}  // namespace fc
