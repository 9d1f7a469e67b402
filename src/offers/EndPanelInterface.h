#pragma once
// The invitation to look at the professional contract offers near the end of
// the youth stage: hosts the offers screen and holds the offer phase's
// statics (rounds used, whether the user agreed to look, whether he signed).
#include "offers/OfferState.h"
#include "platform/Component.h"

namespace fc {
class Node;
}

class EndPanelInterface : public fc::Component {
 public:
  static inline int& negotiationCount = OfferState::Running().negotiationCount;
  static inline bool& isAcceptRecommend = OfferState::Running().isAcceptRecommend;
  static inline bool& isAcceptContract = OfferState::Running().isAcceptContract;

  static void Reset() {
    negotiationCount = 0;
    isAcceptRecommend = isAcceptContract = false;
  }

  fc::Node* mainInterfacePanel = nullptr;
  fc::Node* helpPanel = nullptr;
  fc::Node* recommendPanel = nullptr;
  fc::Node* SuccessPanel = nullptr;
  fc::Node* failurePanel = nullptr;

  void OnShow() override;
  void OpenHelpPanel();
  void AcceptRecommendBtn();
  void RejectionRecommendBtn();
};
