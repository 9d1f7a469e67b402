#pragma once
// The one way in for input, used by the tests and by the web server alike:
// press, type, select, toggle and slide on nodes of the running screen set,
// advance time, read texts and flags, take the snapshot. Every input is
// checked first; a refused one changes nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace fc {

class Node;
class Runtime;

enum class DriverStatus { Ok, UnknownNode, Hidden, Disabled, WrongKind, BadValue };

struct DriverResult {
  DriverStatus status = DriverStatus::Ok;
  std::string message;
  bool ok() const { return status == DriverStatus::Ok; }
  explicit operator bool() const { return ok(); }
};

class Driver {
 public:
  explicit Driver(Runtime& runtime) : runtime_(runtime) {}

  // A node of the running screen set by its path of names below the root.
  Node* Find(std::string_view path) const;
  uint64_t IdOf(std::string_view path) const;

  DriverResult Press(uint64_t node);
  DriverResult Type(uint64_t node, const std::string& text);
  DriverResult Select(uint64_t node, int index);
  DriverResult SetToggle(uint64_t node, bool on);
  DriverResult Slide(uint64_t node, double value);
  // The same, by path.
  DriverResult Press(std::string_view path) { return Press(IdOf(path)); }
  DriverResult Type(std::string_view path, const std::string& text) { return Type(IdOf(path), text); }
  DriverResult Select(std::string_view path, int index) { return Select(IdOf(path), index); }
  DriverResult SetToggle(std::string_view path, bool on) { return SetToggle(IdOf(path), on); }
  DriverResult Slide(std::string_view path, double value) { return Slide(IdOf(path), value); }
  // An event as the web page sends it: kind "press", "type" (a string),
  // "select" (an entry index), "toggle" (true or false) or "slide" (a number).
  DriverResult Apply(const std::string& kind, uint64_t node, const nlohmann::json& value);

  // Runs frames of `frame` seconds until `seconds` have passed.
  void Advance(double seconds, double frame = 1.0 / 60);
  void Frame(double dt = 1.0 / 60);

  // The text of the node's label ("" when it has none), and whether it is shown.
  std::string ReadText(std::string_view path) const;
  bool IsShown(std::string_view path) const;
  std::string Snapshot() const;

 private:
  // The node when it can take input of a widget of type W, else the reason.
  template <class W>
  W* Target(uint64_t node, DriverResult& result) const;
  Runtime& runtime_;
};

}  // namespace fc
