#pragma once
// A named node in a tree: owns its children and the components attached to it,
// and is shown or hidden (a panel is a node).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"

namespace fc {

class Node {
 public:
  explicit Node(std::string name = "");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  // The name as JSON text, kept until the name changes (views share it).
  // Game thread only.
  const std::shared_ptr<const std::string>& NameJson() const;
  Node* parent() const { return parent_; }
  // A number that names this node for as long as it lives (snapshots and the
  // web page use it); never reused within a run.
  uint64_t id() const { return id_; }
  // The living node with that id, or nullptr.
  static Node* ById(uint64_t id);
  // The top of this node's tree.
  Node* Root();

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

  // Removes and destroys a child node and its subtree at once (in a running
  // tree the shown components get OnHide first).
  void DestroyChild(Node* child);
  // Destroys this node (it must have a parent) at once.
  void Destroy();

  // Shown or hidden. Shown in the tree when this node and all its parents are.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Sets the flag only, running no hooks (for building trees).
  void SetActiveFlag(bool active) { active_ = active; }
  // Shows or hides the node. In a running screen set this runs the hooks at
  // once: on showing, Awake of every component below that never had it, then
  // OnShow of each (tree order); on hiding, OnHide of each.
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  // True when the node's tree is a running screen set (hooks run).
  bool running() const;
  // Marks this node as the root of a running screen set (the runtime does).
  void SetRunningRoot(bool running) { runningRoot_ = running; }
  // Makes this node (a root) a running screen set: Awake, then OnShow, of
  // every component on its shown nodes, in tree order. StopRunning runs
  // OnHide of each and stops the hooks.
  void StartRunning();
  void StopRunning();
  // Components of the shown nodes of this tree, in tree order.
  std::vector<Component*> ShownComponents() const;
  // The path of names from the root, "A/B/C" (the root itself is not named).
  std::string Path() const;

  // Components, in the order they were added.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
  }
  void AttachComponent(std::unique_ptr<Component> component);
  // In a running, shown tree a new component gets Awake and OnShow at once.
  // Removes and destroys one component at once (OnHide first when shown).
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

  // Components of the shown nodes of this subtree, in tree order; the flag of
  // this node itself is not looked at.
  void CollectShownComponents(std::vector<Component*>& out) const;
  static void RunShowHooks(const std::vector<Component*>& components);
  static void RunHideHooks(const std::vector<Component*>& components);

  std::string name_;
  mutable std::shared_ptr<const std::string> nameJson_;
  Node* parent_ = nullptr;
  uint64_t id_ = 0;
  bool active_ = true;
  bool runningRoot_ = false;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace fc
