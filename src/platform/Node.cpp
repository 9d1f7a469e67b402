/*
 * Keeps a tree of nodes that own their children and components, and runs component hooks as parts
 * of the tree are shown or hidden. Hooks run only when the topmost node is marked running and the
 * active flags up to it are set. Showing changes the tree or flag first and then calls
 * RunShowHooks; destroying runs RunHideHooks while the target is still attached. Hooks may change
 * the tree themselves, so the passes work from a separate list of pointers and the destroy methods
 * search again afterwards.
 */
#include "platform/Node.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "platform/JsonOut.h"

namespace fc {
namespace {

// Game objects belong to the thread that made them (the game thread), so each
// thread keeps its own table; ids stay unique across threads.
std::unordered_map<uint64_t, Node*>& LiveNodes() {
  thread_local std::unordered_map<uint64_t, Node*> nodes;
  return nodes;
}
// Counting starts at 1, so no node gets id 0.
std::atomic<uint64_t> nextNodeId{1};

}  // namespace

Node::Node(std::string name) : name_(std::move(name)), id_(nextNodeId++) { LiveNodes()[id_] = this; }

Node::~Node() {
  // Components may look at their node while they go, so they go first.
  components_.clear();
  children_.clear();
  // Looks only in the calling thread's table, so a node must be destroyed on the thread that made
  // it or its entry there would dangle.
  LiveNodes().erase(id_);
}

void Node::SetName(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  // Drops only this node's share; holders of the old text keep it alive through their own
  // pointers.
  nameJson_.reset();
}

const std::shared_ptr<const std::string>& Node::NameJson() const {
  if (!nameJson_) {
    JsonOut out;
    out.String(name_);
    nameJson_ = std::make_shared<const std::string>(out.Take());
  }
  return nameJson_;
}

Node* Node::ById(uint64_t id) {
  auto it = LiveNodes().find(id);
  return it == LiveNodes().end() ? nullptr : it->second;
}

Node* Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

bool Node::running() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return n->runningRoot_;
}

std::string Node::Path() const {
  std::vector<const Node*> chain;
  // Climbs from this node and leaves out the root, then the names are joined backwards: for B
  // under A under the root the chain is B, A and the path "A/B". The root itself gives an empty
  // path.
  for (const Node* n = this; n->parent_; n = n->parent_) chain.push_back(n);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->name_;
  }
  return path;
}

Node* Node::AddChild(std::string name) { return AdoptChild(std::make_unique<Node>(std::move(name))); }

Node* Node::AdoptChild(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->runningRoot_ = false;
  children_.push_back(std::move(child));
  Node* adopted = children_.back().get();
  // The child is already linked here, so its hooks can reach their parent and the rest of the
  // tree.
  if (adopted->active_ && activeInHierarchy() && running()) {
    std::vector<Component*> shown;
    adopted->CollectShownComponents(shown);
    RunShowHooks(shown);
  }
  return adopted;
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

// Takes one name per turn: "A/B" looks up A, cuts the path to "B", looks up B and stops, as no
// slash is left. A missing name turns current null and ends the search. An empty path never leaves
// this node and gives nullptr.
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
  if (child->active_ && activeInHierarchy() && running()) {
    std::vector<Component*> shown;
    child->CollectShownComponents(shown);
    RunHideHooks(shown);
    // A hide handler may have destroyed the child already.
    it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
  }
  // Taken out of the list before it is destroyed, so destructors that look at this node's children
  // no longer find it there.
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

void Node::SetActive(bool active) {
  if (active == active_) return;
  bool parentsShown = !parent_ || parent_->activeInHierarchy();
  // Set before the hooks, since RunShowHooks skips OnShow for components whose node is not active
  // in the hierarchy.
  active_ = active;
  if (!parentsShown || !running()) return;
  std::vector<Component*> affected;
  // Works for hiding too, because the collection ignores this node's own flag, which is already
  // false by then.
  CollectShownComponents(affected);
  if (active)
    RunShowHooks(affected);
  else
    RunHideHooks(affected);
}

void Node::CollectShownComponents(std::vector<Component*>& out) const {
  for (const auto& c : components_) out.push_back(c.get());
  for (const auto& child : children_)
    if (child->active_) child->CollectShownComponents(out);
}

void Node::RunShowHooks(const std::vector<Component*>& components) {
  // Serials are read up front: a hook may destroy a component later in the list, and its pointer
  // could then no longer be read to get one.
  std::vector<uint64_t> serials;
  serials.reserve(components.size());
  for (Component* c : components) serials.push_back(c->serial_);
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i];
    if (!Component::Alive(c, serials[i]) || c->awoken_) continue;
    // Marked before the call, so a show pass started from within Awake does not run it a second
    // time.
    c->awoken_ = true;
    RunGuarded("Awake", [&] { c->Awake(); });
  }
  // A second pass, so that Awake has been run for the whole list before the first OnShow: for X
  // and Y the order is X.Awake, Y.Awake, X.OnShow, Y.OnShow. An earlier hook may have hidden a
  // node, hence the fresh test.
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i];
    if (!Component::Alive(c, serials[i]) || !c->node_ || !c->node_->activeInHierarchy()) continue;
    RunGuarded("OnShow", [&] { c->OnShow(); });
  }
}

void Node::RunHideHooks(const std::vector<Component*>& components) {
  std::vector<uint64_t> serials;
  serials.reserve(components.size());
  for (Component* c : components) serials.push_back(c->serial_);
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i];
    // Only life is tested, not visibility: SetActive has already cleared the flag when it comes
    // here.
    if (!Component::Alive(c, serials[i])) continue;
    c->StopAllRoutines();
    RunGuarded("OnHide", [&] { c->OnHide(); });
  }
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
  component->node_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy() && running()) RunShowHooks({components_.back().get()});
}

void Node::DestroyComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == component; });
  if (it == components_.end()) return;
  if (activeInHierarchy() && running()) {
    RunHideHooks({component});
    // OnHide may have added or removed components, which can invalidate the iterator, or destroyed
    // this very one.
    it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
  }
  std::unique_ptr<Component> doomed = std::move(*it);
  components_.erase(it);
}

}  // namespace fc

namespace fc {

void Node::StartRunning() {
  // Stays set even when the root is hidden, so a later SetActive(true) runs the hooks.
  runningRoot_ = true;
  if (!active_) return;
  RunShowHooks(ShownComponents());
}

void Node::StopRunning() {
  // The flag falls only after the hooks, so the tree still counts as running while they work.
  // Components stay marked as awoken, and a later StartRunning gives them OnShow without a second
  // Awake.
  if (runningRoot_ && active_) RunHideHooks(ShownComponents());
  runningRoot_ = false;
}

std::vector<Component*> Node::ShownComponents() const {
  std::vector<Component*> out;
  if (activeInHierarchy()) CollectShownComponents(out);
  return out;
}

}  // namespace fc
