#include "platform/Driver.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/InputField.h"
#include "platform/Layout.h"
#include "platform/Runtime.h"
#include "platform/Slider.h"
#include "platform/Snapshot.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/Utf8.h"

namespace fc {
namespace {

constexpr size_t kMaxTypedBytes = 4096;

DriverResult Fail(DriverStatus status, std::string message) { return {status, std::move(message)}; }

bool Interactable(const Button* w) { return w->interactable; }
bool Interactable(const Toggle* w) { return w->interactable; }
bool Interactable(const Dropdown* w) { return w->interactable; }
bool Interactable(const InputField* w) { return w->interactable; }
bool Interactable(const Slider* w) { return w->interactable; }

// A popup or a dialog: the page draws it above a backdrop that covers all
// else, and a popup opened inside it above it in turn.
bool IsModal(const Node& node) {
  const Layout* layout = node.GetComponent<Layout>();
  return layout && layout->IsModal();
}

// The last shown popup or dialog below `node` in tree order.
const Node* LastModal(const Node& node) {
  if (!node.activeSelf()) return nullptr;
  const Node* top = IsModal(node) ? &node : nullptr;
  for (const auto& child : node.children())
    if (const Node* inner = LastModal(*child)) top = inner;
  return top;
}

// The topmost open modal layer of the tree under `root`: the last shown popup
// or dialog in tree order, as the page stacks them (later ones, and those
// inside another, drawn above); nullptr when none is open. The open ones are
// found among the layout hints; only when several are open is the tree walked
// for their order.
const Node* TopModal(Node& root) {
  const Node* open = nullptr;
  for (const Layout* layout : Layout::Live()) {
    if (!layout->IsModal()) continue;
    Node* node = layout->node();
    if (node == nullptr || node->GetComponent<Layout>() != layout || !node->activeInHierarchy() ||
        node->Root() != &root)
      continue;
    if (open != nullptr) return LastModal(root);
    open = node;
  }
  return open;
}

bool Within(const Node* node, const Node* ancestor) {
  for (; node; node = node->parent())
    if (node == ancestor) return true;
  return false;
}

}  // namespace

Node* Driver::Find(std::string_view path) const {
  Node* root = runtime_.root();
  return root ? root->Find(path) : nullptr;
}

uint64_t Driver::IdOf(std::string_view path) const {
  Node* node = Find(path);
  return node ? node->id() : 0;
}

template <class W>
W* Driver::Target(uint64_t id, DriverResult& result) const {
  Node* node = Node::ById(id);
  if (!node || !runtime_.root() || node->Root() != runtime_.root()) {
    result = Fail(DriverStatus::UnknownNode, "no node " + std::to_string(id) + " on the screen");
    return nullptr;
  }
  if (!node->activeInHierarchy()) {
    result = Fail(DriverStatus::Hidden, "node \"" + node->Path() + "\" is hidden");
    return nullptr;
  }
  // What lies under the topmost open popup or dialog cannot be reached on the
  // page, so it is refused here the same way, for every client.
  if (const Node* top = TopModal(*runtime_.root()); top && !Within(node, top)) {
    result = Fail(DriverStatus::Hidden, "node \"" + node->Path() + "\" is hidden under the open dialog \"" +
                                            top->Path() + "\"");
    return nullptr;
  }
  W* widget = node->GetComponent<W>();
  if (!widget) {
    result = Fail(DriverStatus::WrongKind, "node \"" + node->Path() + "\" cannot take that input");
    return nullptr;
  }
  if (!Interactable(widget)) {
    result = Fail(DriverStatus::Disabled, "node \"" + node->Path() + "\" is disabled");
    return nullptr;
  }
  return widget;
}

DriverResult Driver::Press(uint64_t id) {
  Node* node = Node::ById(id);
  DriverResult result;
  if (node && node->GetComponent<Toggle>() && !node->GetComponent<Button>()) {
    if (Toggle* toggle = Target<Toggle>(id, result)) RunGuarded("toggle", [&] { toggle->Press(); });
    return result;
  }
  if (Button* button = Target<Button>(id, result)) RunGuarded("click", [&] { button->Press(); });
  return result;
}

DriverResult Driver::Type(uint64_t id, const std::string& text) {
  DriverResult result;
  InputField* input = Target<InputField>(id, result);
  if (!input) return result;
  if (text.size() > kMaxTypedBytes || !IsValidUtf8(text))
    return Fail(DriverStatus::BadValue, "the typed text must be valid UTF-8 of at most 4096 bytes");
  RunGuarded("end of edit", [&] { input->Type(text); });
  return result;
}

DriverResult Driver::Select(uint64_t id, int index) {
  DriverResult result;
  Dropdown* dropdown = Target<Dropdown>(id, result);
  if (!dropdown) return result;
  if (index < 0 || index >= dropdown->OptionCount())
    return Fail(DriverStatus::BadValue, "no entry " + std::to_string(index) + " in the list");
  RunGuarded("selection", [&] { dropdown->SetValue(index); });
  return result;
}

DriverResult Driver::SetToggle(uint64_t id, bool on) {
  DriverResult result;
  Toggle* toggle = Target<Toggle>(id, result);
  if (toggle && toggle->isOn() != on) RunGuarded("toggle", [&] { toggle->Press(); });
  return result;
}

DriverResult Driver::Slide(uint64_t id, double value) {
  DriverResult result;
  Slider* slider = Target<Slider>(id, result);
  if (!slider) return result;
  // Beyond float's range the number has no float to become (the cast is undefined).
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
    return Fail(DriverStatus::BadValue, "a slider takes a finite number within float's range");
  RunGuarded("slider", [&] { slider->SetValue(static_cast<float>(value)); });
  return result;
}

DriverResult Driver::Apply(const std::string& kind, uint64_t node, const nlohmann::json& value) {
  if (kind == "press") return Press(node);
  if (kind == "type") {
    if (!value.is_string()) return Fail(DriverStatus::BadValue, "\"type\" needs a text value");
    return Type(node, value.get<std::string>());
  }
  if (kind == "select") {
    if (!value.is_number_integer()) return Fail(DriverStatus::BadValue, "\"select\" needs an entry index");
    long long index = value.get<long long>();
    if (index < 0 || index > 1000000) return Fail(DriverStatus::BadValue, "no such entry");
    return Select(node, static_cast<int>(index));
  }
  if (kind == "toggle") {
    if (!value.is_boolean()) return Fail(DriverStatus::BadValue, "\"toggle\" needs true or false");
    return SetToggle(node, value.get<bool>());
  }
  if (kind == "slide") {
    if (!value.is_number()) return Fail(DriverStatus::BadValue, "\"slide\" needs a number");
    return Slide(node, value.get<double>());
  }
  return Fail(DriverStatus::BadValue, "unknown event kind \"" + kind + "\"");
}

void Driver::Advance(double seconds, double frame) {
  if (frame <= 0) frame = 1.0 / 60;
  int frames = static_cast<int>(std::ceil(seconds / frame - 1e-9));
  for (int i = 0; i < frames; ++i) runtime_.Frame(frame);
}

void Driver::Frame(double dt) { runtime_.Frame(dt); }

std::string Driver::ReadText(std::string_view path) const {
  Node* node = Find(path);
  Text* text = node ? node->GetComponent<Text>() : nullptr;
  return text ? text->text : "";
}

bool Driver::IsShown(std::string_view path) const {
  Node* node = Find(path);
  return node && node->activeInHierarchy();
}

std::string Driver::Snapshot() const { return SnapshotJson(runtime_); }

}  // namespace fc
