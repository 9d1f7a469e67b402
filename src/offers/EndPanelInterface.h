#pragma once
// The offer phase at the end of the youth stage: how many negotiation rounds
// were used, whether the user agreed to look at the offers and whether he has
// signed. The offer screens themselves come later.
class EndPanelInterface {
 public:
  static inline int negotiationCount = 0;
  static inline bool isAcceptRecommend = false;
  static inline bool isAcceptContract = false;

  static void Reset() {
    negotiationCount = 0;
    isAcceptRecommend = isAcceptContract = false;
  }
};
