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
#include <unordered_map>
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
  struct NodeView {
    uint64_t id = 0;
    std::vector<Part> parts;
    std::vector<uint64_t> children;
  };

  // The runtime's shown tree now; parts equal to `previous`'s share its text.
  static std::shared_ptr<const ViewState> Capture(const Runtime& runtime, const ViewState* previous);

  // True when nothing differs from `other` (a pointer test per part).
  bool SameAs(const ViewState& other) const;
  std::string FullJson(uint64_t version) const;
  std::string ChangeJson(const ViewState& from, uint64_t fromVersion, uint64_t version) const;

  size_t nodeCount() const { return nodes_.size(); }

 private:
  const NodeView* Find(uint64_t id) const;
  void WriteTree(std::string& out, size_t at) const;

  Text head_;                 // the head's members, without braces
  std::vector<NodeView> nodes_;  // tree order; the root first, if shown
  std::unordered_map<uint64_t, size_t> index_;
};

}  // namespace fc
