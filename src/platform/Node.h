#pragma once
// A named node in a tree: owns its children and the components attached to it,
// and is shown or hidden (a panel is a node).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"

namespace fc {

class Node {
 public:
  explicit Node(std::string name = "") : name_(std::move(name)) {}
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Node* parent() const { return parent_; }

  // Children, in order.
  Node* AddChild(std::string name);
  Node* AdoptChild(std::unique_ptr<Node> child);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* GetChild(int index) const;
  // The first direct child of that name, or nullptr.
  Node* FindChild(std::string_view name) const;
  // A path of child names separated by "/", or nullptr.
  Node* Find(std::string_view path) const;
  int SiblingIndex() const;
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  // Removes and destroys a child node and its subtree at once.
  void DestroyChild(Node* child);
  // Destroys this node (it must have a parent) at once.
  void Destroy();

  // Shown or hidden. Shown in the tree when this node and all its parents are.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Sets the flag only; the runtime's Show/Hide also run the hooks.
  void SetActiveFlag(bool active) { active_ = active; }

  // Components, in the order they were added.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
  }
  void AttachComponent(std::unique_ptr<Component> component);
  // Removes and destroys one component at once.
  void DestroyComponent(Component* component);
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Every component of type T on this node and below it, in tree order
  // (depth first, a node's own components before its children's).
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeHidden = true) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeHidden);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeHidden) const {
    if (!includeHidden && !active_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeHidden);
  }

  std::string name_;
  Node* parent_ = nullptr;
  bool active_ = true;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace fc
