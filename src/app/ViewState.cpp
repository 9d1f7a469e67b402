/*
 * Copies the runtime's shown node tree into flat lists and writes it as JSON, either whole or as
 * the difference from an older view. Capture fills the lists in one depth-first walk and then
 * builds the id index; the comparing and writing methods only read them. Nodes refer to their
 * parts and children by offsets, so the lists can grow during the walk. Comparisons try the string
 * pointers first and mostly fall back on the text.
 */
#include "app/ViewState.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/JsonOut.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/Snapshot.h"
#include "platform/Widget.h"

namespace fc {
namespace {

// Equal keys usually share one address; strcmp covers equal names stored at different ones.
bool SameKey(const char* a, const char* b) { return a == b || std::strcmp(a, b) == 0; }

// The longest 64-bit value has 20 digits, so the buffer always suffices and the result needs no
// error check.
void AppendNumber(std::string& out, uint64_t value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

void AppendKey(std::string& out, const char* key) {
  out += '"';
  out += key;  // names of widget kinds and "name": nothing to escape
  out += "\":";
}

// The multiplication spreads neighbouring ids over the table. `mask` must be a power of two less
// one.
size_t Slot(uint64_t id, size_t mask) { return static_cast<size_t>((id * 0x9E3779B97F4A7C15ull) >> 32) & mask; }

}  // namespace

// The table is at least twice as long as the node list: 8 nodes fit in 16 slots, 9 need 32. At
// least half the slots therefore stay free, which is what ends the probing here and in Find.
void ViewState::BuildIndex() {
  size_t size = 16;
  while (size < nodes_.size() * 2) size <<= 1;
  index_.assign(size, {0, 0});
  for (size_t i = 0; i < nodes_.size(); ++i) {
    size_t slot = Slot(nodes_[i].id, size - 1);
    while (index_[slot].first != 0) slot = (slot + 1) & (size - 1);
    index_[slot] = {nodes_[i].id, static_cast<uint32_t>(i)};
  }
}

const ViewState::NodeView* ViewState::Find(uint64_t id) const {
  // The index is empty when no root was shown, and the mask below would then wrap around. Id 0
  // would match a free slot and wrongly give the first node.
  if (index_.empty() || id == 0) return nullptr;
  size_t mask = index_.size() - 1;
  for (size_t slot = Slot(id, mask);; slot = (slot + 1) & mask) {
    if (index_[slot].first == id) return &nodes_[index_[slot].second];
    if (index_[slot].first == 0) return nullptr;
  }
}

const ViewState::Text* ViewState::PartOf(const NodeView& node, const char* key) const {
  for (uint32_t k = 0; k < node.partCount; ++k) {
    const Part& part = parts_[node.firstPart + k];
    if (SameKey(part.key, key)) return &part.json;
  }
  return nullptr;
}

// Parts are compared by position, so the same parts in another order count as a difference;
// ChangeJson then compares them by key.
bool ViewState::SameNode(const NodeView& node, const ViewState& other, const NodeView& otherNode) const {
  if (node.id != otherNode.id || node.partCount != otherNode.partCount || node.childCount != otherNode.childCount)
    return false;
  for (uint32_t k = 0; k < node.partCount; ++k) {
    const Part& a = parts_[node.firstPart + k];
    const Part& b = other.parts_[otherNode.firstPart + k];
    // Unchanged widgets keep their text's pointer; a widget made again with
    // the same text has a new one.
    if ((a.json != b.json && *a.json != *b.json) || !SameKey(a.key, b.key)) return false;
  }
  // The count is tested first because a childless node's firstChild may lie past the end of
  // children_.
  return node.childCount == 0 || std::memcmp(&children_[node.firstChild], &other.children_[otherNode.firstChild],
                                             node.childCount * sizeof(uint64_t)) == 0;
}

std::shared_ptr<const ViewState> ViewState::Capture(const Runtime& runtime, const ViewState* previous) {
  auto state = std::make_shared<ViewState>();
  JsonOut out;
  out.BeginObject();
  WriteSnapshotHead(out, runtime);
  out.EndObject();
  std::string_view head(out.str());
  head = head.substr(1, head.size() - 2);  // the members, without braces
  // Sharing the previous string when the text is equal is what lets SameAs compare heads by
  // pointer alone.
  state->head_ = previous && *previous->head_ == head ? previous->head_ : std::make_shared<const std::string>(head);
  const Node* root = runtime.root();
  // The lists and the index stay empty here, which FullJson writes as a null root.
  if (!root || !root->activeSelf()) return state;

  if (previous) {
    state->nodes_.reserve(previous->nodes_.size());
    state->parts_.reserve(previous->parts_.size());
    state->children_.reserve(previous->children_.size());
  }
  // Depth first, in tree order, without recursion.
  std::vector<const Node*> stack{root};
  while (!stack.empty()) {
    const Node* node = stack.back();
    stack.pop_back();
    // This reference stays valid for the whole turn because nodes_ grows only at the start of one.
    NodeView& view = state->nodes_.emplace_back();
    view.id = node->id();
    view.firstPart = static_cast<uint32_t>(state->parts_.size());
    state->parts_.push_back({"name", node->NameJson()});
    ForEachDrawnWidget(*node, [&](const Widget& widget) {
      state->parts_.push_back({widget.Kind(), widget.DescribedJson()});
    });
    view.partCount = static_cast<uint32_t>(state->parts_.size()) - view.firstPart;
    view.firstChild = static_cast<uint32_t>(state->children_.size());
    size_t first = stack.size();
    for (const auto& child : node->children()) {
      // A skipped child is never pushed, so its whole subtree stays out of the view.
      if (!child->activeSelf()) continue;
      state->children_.push_back(child->id());
      stack.push_back(child.get());
    }
    view.childCount = static_cast<uint32_t>(state->children_.size()) - view.firstChild;
    // With children A and B the stack ends as B, A, so A and its whole subtree are visited before
    // B. WriteTree depends on that order.
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(first), stack.end());
  }
  state->BuildIndex();
  return state;
}

bool ViewState::SameAs(const ViewState& other) const {
  // Only the head's pointer is compared, so `other` should be the view this one was captured from,
  // or one sharing its head; equal text in separate strings counts as a difference.
  if (head_ != other.head_ || nodes_.size() != other.nodes_.size()) return false;
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (!SameNode(nodes_[i], other, other.nodes_[i])) return false;
  return true;
}

void ViewState::AppendParts(std::string& out, const NodeView& node) const {
  for (uint32_t k = 0; k < node.partCount; ++k) {
    const Part& part = parts_[node.firstPart + k];
    out += ',';
    AppendKey(out, part.key);
    out += *part.json;
  }
}

void ViewState::AppendChildren(std::string& out, const NodeView& node) const {
  out += '[';
  for (uint32_t i = 0; i < node.childCount; ++i) {
    if (i) out += ',';
    AppendNumber(out, children_[node.firstChild + i]);
  }
  out += ']';
}

// Finds children by position, not by id. For a root with children A and B, where A has a child X,
// the list is root, A, X, B: writing A at 1 returns 3, where B begins.
size_t ViewState::WriteTree(std::string& out, size_t at) const {
  const NodeView& node = nodes_[at];
  out += "{\"id\":";
  AppendNumber(out, node.id);
  AppendParts(out, node);
  // The children follow in tree order, each after the subtree before it.
  size_t next = at + 1;
  if (node.childCount > 0) {
    out += ",\"children\":[";
    for (uint32_t i = 0; i < node.childCount; ++i) {
      if (i) out += ',';
      next = WriteTree(out, next);
    }
    out += ']';
  }
  out += '}';
  return next;
}

std::string ViewState::FullJson(uint64_t version) const {
  // The size only sets the capacity; a low estimate costs a reallocation, not a wrong result.
  size_t size = head_->size() + 64 + 40 * nodes_.size();  // ids, keys and brackets
  for (const Part& part : parts_) size += part.json->size() + 12;
  std::string out;
  out.reserve(size);
  out += "{\"version\":";
  AppendNumber(out, version);
  out += ",\"view\":{";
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
  std::string out = "{\"version\":";
  AppendNumber(out, version);
  out += ",\"since\":";
  AppendNumber(out, fromVersion);
  if (head_ != from.head_ && *head_ != *from.head_) {
    out += ",\"head\":{";
    out += *head_;
    out += '}';
  }
  // 0 can stand for "no root" because the index already reserves that id.
  uint64_t root = nodes_.empty() ? 0 : nodes_[0].id;
  uint64_t oldRoot = from.nodes_.empty() ? 0 : from.nodes_[0].id;
  if (root != oldRoot) {
    out += ",\"root\":";
    if (root)
      AppendNumber(out, root);
    else
      out += "null";
  }

  out += ",\"nodes\":[";
  bool firstNode = true;
  // Unchanged nodes are counted too. If nodes 1, 2, 3 become 1, 3, the count is 2 of 3, so the
  // last loop runs and lists 2 as removed; when the counts agree, that loop is skipped.
  size_t matched = 0;  // nodes of `from` still shown
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const NodeView& node = nodes_[i];
    // Mostly the node stands where it stood in the older view.
    const NodeView* before =
        i < from.nodes_.size() && from.nodes_[i].id == node.id ? &from.nodes_[i] : from.Find(node.id);
    if (before) {
      ++matched;
      if (SameNode(node, from, *before)) continue;
    }
    // Taken before the comma, so that dropping an unchanged node also drops its separator.
    size_t start = out.size();
    out += firstNode ? "" : ",";
    out += "{\"id\":";
    AppendNumber(out, node.id);
    size_t bare = out.size();
    // A new node gets its children list even when it is empty.
    if (!before) {
      AppendParts(out, node);
      out += ",\"children\":";
      AppendChildren(out, node);
    } else {
      for (uint32_t k = 0; k < node.partCount; ++k) {
        const Part& part = parts_[node.firstPart + k];
        const Text* old = from.PartOf(*before, part.key);
        if (old && (*old == part.json || **old == *part.json)) continue;
        out += ',';
        AppendKey(out, part.key);
        out += *part.json;
      }
      // The counts are compared first so that std::equal stays within the older node's span. A
      // mere reordering also sends the whole list.
      if (node.childCount != before->childCount ||
          !std::equal(children_.begin() + node.firstChild, children_.begin() + node.firstChild + node.childCount,
                      from.children_.begin() + before->firstChild)) {
        out += ",\"children\":";
        AppendChildren(out, node);
      }
      bool anyDropped = false;
      for (uint32_t k = 0; k < before->partCount; ++k) {
        const Part& part = from.parts_[before->firstPart + k];
        if (PartOf(node, part.key)) continue;
        // The first dropped key opens the list and later ones add a comma, so a node that lost
        // nothing gets no "drop" at all.
        out += anyDropped ? "," : ",\"drop\":[";
        anyDropped = true;
        out += '"';
        out += part.key;
        out += '"';
      }
      if (anyDropped) out += ']';
    }
    // Reached when SameNode saw a difference only in the order of the parts.
    if (out.size() == bare) {
      out.resize(start);  // nothing changed on this node
      continue;
    }
    out += '}';
    firstNode = false;
  }
  out += "],\"removed\":[";
  if (matched < from.nodes_.size()) {
    bool firstRemoved = true;
    for (const NodeView& node : from.nodes_) {
      if (Find(node.id)) continue;
      if (!firstRemoved) out += ',';
      firstRemoved = false;
      AppendNumber(out, node.id);
    }
  }
  out += "]}";
  return out;
}

}  // namespace fc
