#pragma once
// The screen kit: the builders every screen uses to lay out its widgets, so a
// screen builder reads as a description of its screen.
//
//   const fc::Kit kit = fc::Kit().TextSize(22).ButtonSize(22).Ink(fc::Color::Black());
//   fc::Node* panel = kit.Panel(parent, "helpPanel", "popup");
//   kit.Text(*panel, "text", "...");
//   kit.Closer(*panel, "closeBtn", "关闭");
//
// A Kit carries one screen's look (text sizes and colours); the null-safe
// setters below serve the components that fill the widgets.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/NodeTemplate.h"

namespace fc {

class Button;
class Dropdown;
class Image;
class InputField;
class Node;
class ScrollView;
class Slider;
class Text;
class Toggle;
class ToggleGroup;

// The paper colour behind most panels.
inline constexpr Color kPaper{0.96f, 0.95f, 0.9f, 1};

class Kit {
 public:
  // The look, set in a chain: fc::Kit().TextSize(22).Ink(fc::Color::Black()).
  Kit TextSize(int size) const { return With(&Kit::text_, size); }        // texts (28)
  Kit ButtonSize(int size) const { return With(&Kit::button_, size); }    // button labels (28)
  Kit CaptionSize(int size) const { return With(&Kit::caption_, size); }  // field captions (20)
  Kit Ink(Color color) const { return With(&Kit::ink_, std::optional<Color>(color)); }  // texts and captions
  Kit ButtonInk(Color color) const { return With(&Kit::buttonInk_, std::optional<Color>(color)); }
  Kit ButtonFill(Color color) const { return With(&Kit::buttonFill_, std::optional<Color>(color)); }  // a box under each button
  Kit ButtonLabelChild(std::string name) const { return With(&Kit::buttonLabelChild_, std::move(name)); }  // labels on a child

  // A node laid out as `kind` ("row", "column", "grid:N", "stack", "popup",
  // "dialog", "overlay", "screen"), optionally sized.
  Node* Box(Node& parent, const std::string& name, const std::string& kind, int width = 0, int height = 0) const;
  // A hidden box on a plain box of `fill` (a popup, a dialog, a tab's page).
  Node* Panel(Node& parent, const std::string& name, const std::string& kind,
              std::optional<Color> fill = kPaper) const;
  // A text; size 0 takes the kit's.
  fc::Text* Text(Node& parent, const std::string& name, const std::string& text = "", int size = 0) const;
  // A text drawn on the node itself (a badge's label, a ticker); size 0 takes the kit's.
  fc::Text* Label(Node& node, const std::string& text, int size = 0) const;
  // A picture on its own node.
  fc::Image* Image(Node& parent, const std::string& name, const std::string& sprite,
                   Color color = Color::White()) const;
  // A picture of a fixed size: a sized stack whose child "sprite" draws it.
  fc::Image* Picture(Node& parent, const std::string& name, const std::string& sprite, int width,
                     int height) const;
  // A button with its listener; an empty label adds no text, a sprite draws
  // a picture under the label.
  Node* Button(Node& parent, const std::string& name, const std::string& label, std::function<void()> onClick,
               const std::string& sprite = "") const;
  // A button that hides `panel` (its parent unless given).
  Node* Closer(Node& parent, const std::string& name, const std::string& label, Node* panel = nullptr) const;
  // A button that shows `target`, then hides `panel` (its parent unless given).
  Node* Opener(Node& parent, const std::string& name, const std::string& label, Node* target,
               Node* panel = nullptr) const;
  // A scroll view laid out as `kind`, optionally sized; its node holds the rows.
  fc::ScrollView* Scroll(Node& parent, const std::string& name, const std::string& kind = "column", int width = 0,
                         int height = 0) const;
  // A slider over [min, max].
  fc::Slider* Slider(Node& parent, const std::string& name, float min, float max) const;
  // A drop-down list, filled by the caller.
  fc::Dropdown* Dropdown(Node& parent, const std::string& name) const;
  // An input field with its placeholder.
  fc::InputField* Input(Node& parent, const std::string& name, const std::string& placeholder = "") const;
  // A toggle with its label on the child "Label", in a group unless none is given.
  fc::Toggle* Toggle(Node& parent, const std::string& name, const std::string& label,
                     fc::ToggleGroup* group = nullptr) const;
  // A hidden popup on paper asking `question` (text "question"), with
  // "confirmBtn" running onConfirm and "closeBtn" hiding it. Size 0 takes the kit's.
  Node* Question(Node& parent, const std::string& name, const std::string& question,
                 std::function<void()> onConfirm, int size = 0) const;
  // A row template: each copy is a node laid out as `kind`, filled by `build`.
  NodeTemplate Template(const std::string& name, const std::string& kind, std::function<void(Node&)> build) const;
  // A caption and its empty value side by side: a row `row` with the texts
  // "caption" and `value`; returns the value. Size 0 takes the kit's.
  fc::Text* Field(Node& parent, const std::string& row, const std::string& caption,
                  const std::string& value = "value", int size = 0) const;
  // A caption and its empty value as two cells of a grid: the texts
  // `name` + "Caption" and `name`; returns the value.
  fc::Text* GridField(Node& grid, const std::string& name, const std::string& caption) const;

 private:
  template <class T>
  Kit With(T Kit::*member, T value) const {
    Kit copy = *this;
    copy.*member = value;
    return copy;
  }
  int text_ = 28;
  int button_ = 28;
  int caption_ = 20;
  std::optional<Color> ink_;         // none: the label default
  std::optional<Color> buttonInk_;   // none: the label default
  std::optional<Color> buttonFill_;  // none: no box
  std::string buttonLabelChild_;     // empty: the label is on the button's own node
};

// Hides a node being built (its hooks run when it is shown); returns it.
Node* Hidden(Node* node);
// Makes a node pressable (rows, cards); returns its button.
fc::Button* Pressable(Node& node, std::function<void()> onClick);
// A plain box of `color` behind a node's contents.
fc::Image* Fill(Node& node, Color color = kPaper);

// Null-safe setters for components filling their widgets.
void SetText(fc::Text* label, const std::string& text);
void SetShown(Node* node, bool shown);
void SetSprite(fc::Image* image, const std::string& sprite);
// The entry at i, or nullptr when the list is shorter.
template <class T>
T* At(const std::vector<T*>& list, size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

}  // namespace fc
