#include "app/ViewState.h"

#include <algorithm>
#include <cstring>

#include "platform/JsonOut.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/Snapshot.h"
#include "platform/Widget.h"

namespace fc {
namespace {

// The text of `key` in the previous view's node, or nullptr.
const ViewState::Text* PartOf(const ViewState::NodeView* node, const char* key) {
  if (!node) return nullptr;
  for (const auto& part : node->parts)
    if (part.key == key || std::strcmp(part.key, key) == 0) return &part.json;
  return nullptr;
}

// The new text, or the previous one when they are equal.
ViewState::Text Keep(const ViewState::Text* previous, const std::string& now) {
  if (previous && **previous == now) return *previous;
  return std::make_shared<const std::string>(now);
}

void AppendIds(std::string& out, const std::vector<uint64_t>& ids) {
  out += '[';
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(ids[i]);
  }
  out += ']';
}

void AppendKey(std::string& out, const char* key) {
  out += '"';
  out += key;  // names of widget kinds and "name": nothing to escape
  out += "\":";
}

// The node's parts as object members, after its id.
void AppendParts(std::string& out, const ViewState::NodeView& node) {
  for (const auto& part : node.parts) {
    out += ',';
    AppendKey(out, part.key);
    out += *part.json;
  }
}


}  // namespace

const ViewState::NodeView* ViewState::Find(uint64_t id) const {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &nodes_[it->second];
}

std::shared_ptr<const ViewState> ViewState::Capture(const Runtime& runtime, const ViewState* previous) {
  auto state = std::make_shared<ViewState>();
  JsonOut out;
  out.BeginObject();
  WriteSnapshotHead(out, runtime);
  out.EndObject();
  std::string head = out.str().substr(1, out.str().size() - 2);  // the members, without braces
  state->head_ = previous && *previous->head_ == head ? previous->head_
                                                      : std::make_shared<const std::string>(std::move(head));
  const Node* root = runtime.root();
  if (!root || !root->activeSelf()) return state;

  if (previous) {
    state->nodes_.reserve(previous->nodes_.size());
    state->index_.reserve(previous->nodes_.size());
  }
  // Depth first, in tree order, without recursion.
  std::vector<const Node*> stack{root};
  while (!stack.empty()) {
    const Node* node = stack.back();
    stack.pop_back();
    // Mostly the node stands where it stood in the previous view.
    size_t at = state->nodes_.size();
    const NodeView* before = nullptr;
    if (previous && at < previous->nodes_.size() && previous->nodes_[at].id == node->id())
      before = &previous->nodes_[at];
    else if (previous)
      before = previous->Find(node->id());
    state->index_.emplace(node->id(), at);
    NodeView& view = state->nodes_.emplace_back();
    view.id = node->id();
    view.parts.reserve(before ? before->parts.size() : 3);
    out.Clear();
    out.String(node->name());
    view.parts.push_back({"name", Keep(PartOf(before, "name"), out.str())});
    ForEachDrawnWidget(*node, [&](const Widget& widget) {
      out.Clear();
      widget.Describe(out);
      const char* kind = widget.Kind();
      view.parts.push_back({kind, Keep(PartOf(before, kind), out.str())});
    });
    size_t first = stack.size();
    for (const auto& child : node->children()) {
      if (!child->activeSelf()) continue;
      view.children.push_back(child->id());
      stack.push_back(child.get());
    }
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(first), stack.end());
  }
  return state;
}

bool ViewState::SameAs(const ViewState& other) const {
  if (head_ != other.head_ || nodes_.size() != other.nodes_.size()) return false;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const NodeView& a = nodes_[i];
    const NodeView& b = other.nodes_[i];
    if (a.id != b.id || a.children != b.children || a.parts.size() != b.parts.size()) return false;
    for (size_t k = 0; k < a.parts.size(); ++k)
      if (a.parts[k].json != b.parts[k].json || std::strcmp(a.parts[k].key, b.parts[k].key) != 0) return false;
  }
  return true;
}

void ViewState::WriteTree(std::string& out, size_t at) const {
  const NodeView& node = nodes_[at];
  out += "{\"id\":";
  out += std::to_string(node.id);
  AppendParts(out, node);
  if (!node.children.empty()) {
    out += ",\"children\":[";
    for (size_t i = 0; i < node.children.size(); ++i) {
      if (i) out += ',';
      WriteTree(out, index_.at(node.children[i]));
    }
    out += ']';
  }
  out += '}';
}

std::string ViewState::FullJson(uint64_t version) const {
  std::string out = "{\"version\":" + std::to_string(version) + ",\"view\":{";
  out += *head_;
  out += ",\"root\":";
  if (nodes_.empty())
    out += "null";
  else
    WriteTree(out, 0);
  out += "}}";
  return out;
}

std::string ViewState::ChangeJson(const ViewState& from, uint64_t fromVersion, uint64_t version) const {
  std::string out = "{\"version\":" + std::to_string(version) + ",\"since\":" + std::to_string(fromVersion);
  if (head_ != from.head_ && *head_ != *from.head_) {
    out += ",\"head\":{";
    out += *head_;
    out += '}';
  }
  uint64_t root = nodes_.empty() ? 0 : nodes_[0].id;
  uint64_t oldRoot = from.nodes_.empty() ? 0 : from.nodes_[0].id;
  if (root != oldRoot) out += root ? ",\"root\":" + std::to_string(root) : std::string(",\"root\":null");

  out += ",\"nodes\":[";
  bool firstNode = true;
  for (const NodeView& node : nodes_) {
    const NodeView* before = from.Find(node.id);
    size_t start = out.size();
    out += firstNode ? "" : ",";
    out += "{\"id\":";
    out += std::to_string(node.id);
    size_t bare = out.size();
    if (!before) {
      AppendParts(out, node);
      out += ",\"children\":";
      AppendIds(out, node.children);
    } else {
      for (const auto& part : node.parts) {
        const Text* old = PartOf(before, part.key);
        if (old && (*old == part.json || **old == *part.json)) continue;
        out += ',';
        AppendKey(out, part.key);
        out += *part.json;
      }
      if (node.children != before->children) {
        out += ",\"children\":";
        AppendIds(out, node.children);
      }
      bool anyDropped = false;
      for (const auto& part : before->parts) {
        if (PartOf(&node, part.key)) continue;
        out += anyDropped ? "," : ",\"drop\":[";
        anyDropped = true;
        out += '"';
        out += part.key;
        out += '"';
      }
      if (anyDropped) out += ']';
    }
    if (out.size() == bare) {
      out.resize(start);  // nothing changed on this node
      continue;
    }
    out += '}';
    firstNode = false;
  }
  out += "],\"removed\":[";
  bool firstRemoved = true;
  for (const NodeView& node : from.nodes_) {
    if (Find(node.id)) continue;
    if (!firstRemoved) out += ',';
    firstRemoved = false;
    out += std::to_string(node.id);
  }
  out += "]}";
  return out;
}

}  // namespace fc
