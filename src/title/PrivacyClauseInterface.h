#pragma once
// The consent panel of the title screen: asks once for the user's consent to
// the privacy terms and keeps the answer in "privacyClause.txt" beside the
// save slots.
#include "platform/Component.h"
#include "platform/FieldList.h"

namespace fc {
class Node;
}

class PrivacyClauseInterface : public fc::Component {
 public:
  bool isPrivacyClause = false;
  SAVE_FIELDS(PrivacyClauseInterface, isPrivacyClause)

  fc::Node* messagePanel = nullptr;  // tells the player when the answer cannot be kept

  // Reads the consent; the panel stays up without it.
  void Awake() override;
  void YesBtn();
  void NoBtn();
  void LoadPrivacyClauseInformation();
  void SavePrivacyClauseInformation();
};
