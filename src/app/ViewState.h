#pragma once
// A published view kept in parts that can be compared with an older one: the
// head (screen set, loading, quit, display, music) and, per shown node, its
// name, each drawn widget's JSON and its shown children's ids. Parts that did
// not change since the previous view share its strings, so comparing two
// views is a pointer test per part.
//
// On the wire a full view is {"version":V,"view":{<head>,"root":<tree>|null}}
// (the snapshot's form), and a change view since version S is
// {"version":V,"since":S,"head":{..}?,"root":id|null?,
//  "nodes":[{"id":..,<changed parts>,"children":[ids]?,"drop":[keys]?}],
//  "removed":[ids]}: added nodes come whole, changed ones with their changed
// parts only ("drop" names widgets a node no longer has), and removed ones
// by id; "head" and "root" are there only when they changed.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fc {

class Runtime;

class ViewState {
 public:
  using Text = std::shared_ptr<const std::string>;
  struct Part {
    const char* key;  // "name" or a widget kind; lives as long as the program
    Text json;
  };
  // A shown node: its parts and its shown children's ids, as spans of the
  // view's flat lists.
  struct NodeView {
    uint64_t id = 0;
    uint32_t firstPart = 0, partCount = 0;
    uint32_t firstChild = 0, childCount = 0;
  };

  // The runtime's shown tree now. The parts' texts are the ones the nodes and
  // widgets keep, so parts that did not change share their text with older
  // views; `previous` lends its head and its sizes.
  static std::shared_ptr<const ViewState> Capture(const Runtime& runtime, const ViewState* previous);

  // True when nothing differs from `other` (mostly a pointer test per part).
  bool SameAs(const ViewState& other) const;
  std::string FullJson(uint64_t version) const;
  std::string ChangeJson(const ViewState& from, uint64_t fromVersion, uint64_t version) const;

  size_t nodeCount() const { return nodes_.size(); }

 private:
  const NodeView* Find(uint64_t id) const;
  void BuildIndex();
  // The text of the node's part of that key, or nullptr.
  const Text* PartOf(const NodeView& node, const char* key) const;
  // Same ids, same children, and every part the same text (mostly the same
  // pointer).
  bool SameNode(const NodeView& node, const ViewState& other, const NodeView& otherNode) const;
  void AppendParts(std::string& out, const NodeView& node) const;
  void AppendChildren(std::string& out, const NodeView& node) const;
  // Writes the subtree of the node at `at`; returns the index after it.
  size_t WriteTree(std::string& out, size_t at) const;

  Text head_;                     // the head's members, without braces
  std::vector<NodeView> nodes_;   // tree order (depth first); the root first, if shown
  std::vector<Part> parts_;
  std::vector<uint64_t> children_;
  // Ids to places in nodes_: open addressing, a power of two long, id 0 free.
  std::vector<std::pair<uint64_t, uint32_t>> index_;
};

}  // namespace fc
