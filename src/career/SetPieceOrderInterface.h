#pragma once
// The free-kick and penalty order requests: the user asks the head coach for
// another place in one of his club's two set-piece orders. The twins share
// this body and differ only in the order they read and the coach's lines.
#include <string>
#include <vector>

#include "footballer/Character.h"
#include "career/OfficeState.h"
#include "platform/Component.h"

namespace fc {
class Button;
class Node;
class Text;
}
class Team;

class SetPieceOrderInterface : public fc::Component {
 public:
  int selectIndex = -1;  // the place asked for, minus 1
  std::vector<fc::Text*> characterName;
  std::vector<fc::Button*> characterBtns;
  fc::Node* closePanel = nullptr;
  fc::Node* Dialogue = nullptr;
  fc::Node* popupPanel = nullptr;
  fc::Text* popupText = nullptr;
  fc::Node* weeklySettlementPanel = nullptr;

  void OnShow() override;
  void Select(int index);
  void ClosePanel();

  // The chance in percent of moving from place p to place q.
  static int Chance(bool isCaptain, int p, int q);

 protected:
  struct Order {
    int Character::*place;   // a member's place, 1-based
    std::vector<int>* list;  // member indexes, place 1 first
    int* year;
    int* month;
    int* day;
    const char* granted;
    const char* refused;
  };
  virtual Order OrderOf(Team& club) const = 0;
  void FillRows();
  void Request();
};

class FreeKickOrderInterface : public SetPieceOrderInterface {
 public:
  static inline int& year = OfficeState::Running().freeKickOrderYear;
  static inline int& month = OfficeState::Running().freeKickOrderMonth;
  static inline int& day = OfficeState::Running().freeKickOrderDay;

  void GetFreeKickOrder() { FillRows(); }
  void ChangeFreeKickOrder() { Request(); }
  static void Reset() { year = month = day = -1; }

 protected:
  Order OrderOf(Team& club) const override;
};

class PenaltyOrderInterface : public SetPieceOrderInterface {
 public:
  static inline int& year = OfficeState::Running().penaltyOrderYear;
  static inline int& month = OfficeState::Running().penaltyOrderMonth;
  static inline int& day = OfficeState::Running().penaltyOrderDay;

  void GetPenaltyOrder() { FillRows(); }
  void ChangePenaltyOrder() { Request(); }
  static void Reset() { year = month = day = -1; }

 protected:
  Order OrderOf(Team& club) const override;
};
