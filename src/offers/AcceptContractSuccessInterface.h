#pragma once
// The panel after signing: its close ends the offer phase on screen and starts
// the main-screen dialogue that follows the signing.
#include "platform/Component.h"

namespace fc {
class Node;
}

class AcceptContractSuccessInterface : public fc::Component {
 public:
  // The main-screen dialogue line that follows a signing.
  static constexpr int kSigningDialogueLine = 69;

  fc::Node* endPanel = nullptr;
  fc::Node* dialoguePanel = nullptr;

  void CloseBtn();
};
