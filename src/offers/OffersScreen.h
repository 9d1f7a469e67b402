#pragma once
// The offer phase's screens as one layout: the end panel with its intro and
// help, the offer panel with three cards, the offer letter, the negotiation
// screen, the confirmation panels and the success and failure panels.
namespace fc {
class Node;
}

namespace offers_screen {

// The developer screen set: the offer phase on a world built directly.
inline constexpr const char* kScreenSetName = "Offers";

// Builds the end panel `endPanel` (hidden) under `parent`; `dialoguePanel` is
// the main-screen dialogue panel that a signing opens.
fc::Node* BuildEndPanel(fc::Node& parent, fc::Node* dialoguePanel);

void BuildDevScreenSet(fc::Node& root);

}  // namespace offers_screen
