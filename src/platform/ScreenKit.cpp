/*
 * Builds widgets by adding child nodes and attaching components to them, styled from the kit's
 * settings. The larger builders are made of the smaller ones: Question uses Panel, Text, Button
 * and Closer, and Panel uses Box, Fill and Hidden. Builder methods are const and keep no record of
 * what they build, so one kit can serve a whole screen. The setters at the end are for later
 * updates and accept null.
 */
#include "platform/ScreenKit.h"

#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

namespace fc {

Node* Kit::Box(Node& parent, const std::string& name, const std::string& kind, int width, int height) const {
  Node* node = parent.AddChild(name);
  auto* layout = node->AddComponent<Layout>(kind);
  layout->width = width;
  layout->height = height;
  return node;
}

Node* Kit::Panel(Node& parent, const std::string& name, const std::string& kind, std::optional<Color> fill) const {
  // The fill goes on the panel's own node, and the panel is hidden before the caller adds any
  // contents.
  Node* panel = Box(parent, name, kind);
  if (fill) Fill(*panel, *fill);
  return Hidden(panel);
}

fc::Text* Kit::Text(Node& parent, const std::string& name, const std::string& text, int size) const {
  return Label(*parent.AddChild(name), text, size);
}

// Without an ink the component's own default colour stays.
fc::Text* Kit::Label(Node& node, const std::string& text, int size) const {
  auto* label = node.AddComponent<fc::Text>(text, size != 0 ? size : text_);
  if (ink_) label->color = *ink_;
  return label;
}

fc::Image* Kit::Image(Node& parent, const std::string& name, const std::string& sprite, Color color) const {
  return parent.AddChild(name)->AddComponent<fc::Image>(sprite, color);
}

fc::Image* Kit::Picture(Node& parent, const std::string& name, const std::string& sprite, int width,
                        int height) const {
  return Image(*Box(parent, name, "stack", width, height), "sprite", sprite);
}

// Components are added in the order fill, button, sprite, label. The label sits on the node itself
// unless buttonLabelChild_ names a child for it, and its colour comes from buttonInk_, not from
// ink_. Returns the node, not the button component.
Node* Kit::Button(Node& parent, const std::string& name, const std::string& label, std::function<void()> onClick,
                  const std::string& sprite) const {
  Node* node = parent.AddChild(name);
  if (buttonFill_) Fill(*node, *buttonFill_);
  Pressable(*node, std::move(onClick));
  if (!sprite.empty()) node->AddComponent<fc::Image>(sprite);
  if (!label.empty()) {
    Node* holder = buttonLabelChild_.empty() ? node : node->AddChild(buttonLabelChild_);
    auto* text = holder->AddComponent<fc::Text>(label, button_);
    if (buttonInk_) text->color = *buttonInk_;
  }
  return node;
}

// The listener keeps a raw pointer, so a panel passed in must still exist whenever the button is
// pressed.
Node* Kit::Closer(Node& parent, const std::string& name, const std::string& label, Node* panel) const {
  Node* target = panel != nullptr ? panel : &parent;
  return Button(parent, name, label, [target] { target->Hide(); });
}

Node* Kit::Opener(Node& parent, const std::string& name, const std::string& label, Node* target,
                  Node* panel) const {
  Node* from = panel != nullptr ? panel : &parent;
  // Both nodes are held by raw pointer and must outlive the button's use. The hide comes last.
  return Button(parent, name, label, [target, from] {
    target->Show();
    from->Hide();
  });
}

fc::ScrollView* Kit::Scroll(Node& parent, const std::string& name, const std::string& kind, int width,
                            int height) const {
  return Box(parent, name, kind, width, height)->AddComponent<fc::ScrollView>();
}

fc::Slider* Kit::Slider(Node& parent, const std::string& name, float min, float max) const {
  auto* slider = parent.AddChild(name)->AddComponent<fc::Slider>();
  slider->minValue = min;
  slider->maxValue = max;
  return slider;
}

fc::Dropdown* Kit::Dropdown(Node& parent, const std::string& name) const {
  return parent.AddChild(name)->AddComponent<fc::Dropdown>();
}

fc::InputField* Kit::Input(Node& parent, const std::string& name, const std::string& placeholder) const {
  auto* input = parent.AddChild(name)->AddComponent<fc::InputField>();
  input->placeholder = placeholder;
  return input;
}

fc::Toggle* Kit::Toggle(Node& parent, const std::string& name, const std::string& label,
                        fc::ToggleGroup* group) const {
  Node* node = parent.AddChild(name);
  auto* toggle = node->AddComponent<fc::Toggle>();
  if (group != nullptr) toggle->SetGroup(group);
  // The label takes the kit's text size and ink, not the button ones.
  Text(*node, "Label", label);
  return toggle;
}

Node* Kit::Question(Node& parent, const std::string& name, const std::string& question,
                    std::function<void()> onConfirm, int size) const {
  // Confirming only runs onConfirm; the popup stays open unless that function hides it. Closer
  // gets no panel, so it hides its parent, the popup.
  Node* popup = Panel(parent, name, "popup");
  Text(*popup, "question", question, size);
  Button(*popup, "confirmBtn", "确定", std::move(onConfirm));
  Closer(*popup, "closeBtn", "关闭");
  return popup;
}

NodeTemplate Kit::Template(const std::string& name, const std::string& kind,
                          std::function<void(Node&)> build) const {
  // Both values are captured by value because the template runs this after Template has returned.
  // The layout is attached first, so `build` already finds it on the node.
  return NodeTemplate(name, [kind, build = std::move(build)](Node& node) {
    node.AddComponent<Layout>(kind);
    build(node);
  });
}

// `value` is the name of the value's node, not its text, which starts empty. In a default kit the
// caption has size 20 beside a value of size 28.
fc::Text* Kit::Field(Node& parent, const std::string& row, const std::string& caption, const std::string& value,
                     int size) const {
  Node* node = Box(parent, row, "row");
  Text(*node, "caption", caption, caption_);
  return Text(*node, value, "", size);
}

// Adds two children directly to the grid, caption first: "age" gives "ageCaption", then "age".
// Both names must be free in that grid.
fc::Text* Kit::GridField(Node& grid, const std::string& name, const std::string& caption) const {
  Text(grid, name + "Caption", caption, caption_);
  return Text(grid, name);
}

Node* Hidden(Node* node) {
  node->SetActiveFlag(false);
  return node;
}

fc::Button* Pressable(Node& node, std::function<void()> onClick) {
  auto* button = node.AddComponent<fc::Button>();
  // An empty function is not registered, since calling one would throw; the node still gets its
  // button.
  if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
  return button;
}

fc::Image* Fill(Node& node, Color color) { return node.AddComponent<fc::Image>("", color); }

// Null is ignored, so this can take the result of At directly: index 5 of a list of three changes
// nothing.
void SetText(fc::Text* label, const std::string& text) {
  if (label != nullptr) label->text = text;
}

void SetShown(Node* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}

void SetSprite(fc::Image* image, const std::string& sprite) {
  if (image != nullptr) image->sprite = sprite;
}

}  // namespace fc
